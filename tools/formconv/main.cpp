// formconv IN OUT: converts a form description between its text form and its binary stream.
// Input starting with "TPF0" is a stream and becomes text; anything else is text and becomes a
// stream. OUT is replaced only once the whole conversion succeeded (temporary file + rename).
// Exit status: 0 done, 1 failed (message on stderr naming the file), 2 wrong usage.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>

#include "classes/FormStream.h"

namespace {

std::runtime_error SystemError(const std::string& what, int error) {
    return std::runtime_error(what + ": " + std::strerror(error));
}

std::string ReadFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) throw SystemError("cannot open", errno);
    std::string data;
    char buffer[65536];
    while (std::size_t count = std::fread(buffer, 1, sizeof buffer, file))
        data.append(buffer, count);
    const int error = std::ferror(file) ? errno : 0;
    std::fclose(file);
    if (error) throw SystemError("cannot read", error);
    return data;
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Writes a temporary file next to `path` and renames it over `path`.
void WriteFileAtomically(const std::string& path, std::string_view data) {
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) throw SystemError("cannot create a temporary file", errno);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    bool ok = ::fchmod(fd, 0666 & ~mask) == 0 && WriteAll(fd, data);
    int error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        throw SystemError("cannot write", error);
    }
}

std::string Convert(const std::string& input) {
    if (input.starts_with("TPF0")) {
        auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
        return pf::PrintFormText(pf::ReadFormStream(bytes));
    }
    std::vector<std::uint8_t> stream = pf::WriteFormStream(pf::ParseFormText(input));
    return std::string(stream.begin(), stream.end());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: formconv IN OUT\n"
                     "Converts a form description: a binary stream (starting \"TPF0\") to text,\n"
                     "text to a binary stream.\n");
        return 2;
    }
    const std::string in = argv[1];
    const std::string out = argv[2];
    std::string current = in;  // the file a failure is reported against
    try {
        std::string output = Convert(ReadFile(in));
        current = out;
        WriteFileAtomically(out, output);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "formconv: %s: %s\n", current.c_str(), e.what());
        return 1;
    }
    return 0;
}
