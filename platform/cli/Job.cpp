/*
 * Looks up the options a command line gave and writes a job's text, remembering the first failed
 * write to standard output in one variable. The printing functions return nothing, so OutputError
 * has to be asked after the last of them.
 */
#include "cli/Job.h"

#include <algorithm>
#include <cerrno>

#include "report/Report.h"

namespace pf::cli {

bool Given::Has(const std::string& option) const {
    return std::any_of(given_.begin(), given_.end(), [&](const auto& g) { return g.first == option; });
}

std::vector<std::string> Given::Values(const std::string& option) const {
    std::vector<std::string> values;
    for (const auto& [name, value] : given_)
        if (name == option) values.push_back(value);
    return values;
}

// An option not given and one given without a value both yield ""; Has tells them apart.
std::string Given::Last(const std::string& option) const {
    const std::vector<std::string> values = Values(option);
    return values.empty() ? std::string() : values.back();
}

namespace {

int outputError = 0;  // errno of the first write to standard output that failed

void Write(std::FILE* stream, const QByteArray& bytes, bool flush) {
    const bool written = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream) == std::size_t(bytes.size()) &&
                         (!flush || std::fflush(stream) == 0);
    // Later failures don't replace the first reason, and EIO stands in for a zero errno, since 0
    // means success to OutputError's caller.
    if (!written && stream == stdout && outputError == 0) outputError = errno ? errno : EIO;
}

}  // namespace

void Put(std::FILE* stream, const QString& text) { Write(stream, text.toUtf8(), false); }

void Print(const QByteArray& out) { Write(stdout, out, true); }

int OutputError() {
    // Text from Put may still be buffered, so its failure can first show here.
    if (std::fflush(stdout) != 0 && outputError == 0) outputError = errno ? errno : EIO;
    // Catches failed writes that bypassed Write, such as a direct printf.
    if (std::ferror(stdout) && outputError == 0) outputError = EIO;
    return outputError;
}

void PrintText(const QString& text) { Print(report::Printable(text).toUtf8()); }

void Complain(const std::string& program, const QString& message) {
    // One line, whatever the message quotes: a line break in a file's name too is escaped.
    const QString line = report::Printable(message).replace(QLatin1Char('\n'), QStringLiteral("\\x0a"));
    Put(stderr, QString::fromStdString(program) + QStringLiteral(": ") + line + QLatin1Char('\n'));
}

}  // namespace pf::cli
