// iconconv split IN.ico GROUP IMAGE_PREFIX   -- the group icon and IMAGE_PREFIX1, 2, ... as resources
// iconconv png IN.ico OUT.png                -- the largest image, through Qt's image I/O
#include <QImage>
#include <QImageReader>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "system/Exception.h"
#include "system/IconFile.h"

namespace {

pf::Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Exception(AnsiString("cannot open " + path));
    // The empty braces stand for the end-of-stream iterator, so an empty file gives an empty
    // result.
    return pf::Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const pf::Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state and turns write into a no-op, so this
    // one test covers both calls.
    if (!out) throw Exception(AnsiString("cannot write " + path));
}

void ToPng(const std::string& in, const std::string& out) {
    QImageReader reader(QString::fromStdString(in), "ico");
    QImage best;
    do {
        QImage image = reader.read();
        // One image that can't be decoded ends the conversion before the PNG is written.
        if (image.isNull()) throw Exception(AnsiString("cannot decode " + in + ": " + reader.errorString().toStdString()));
        // The null image has width 0, so the first decoded one is taken. Only a strictly greater
        // width replaces it: widths 16, 48, 48 keep the second.
        if (image.width() > best.width()) best = image;
    } while (reader.jumpToNextImage());
    if (!best.save(QString::fromStdString(out), "PNG")) throw Exception(AnsiString("cannot write " + out));
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::string verb = argc > 1 ? argv[1] : "";
        if (verb == "split" && argc == 5) {
            // Reading and splitting finish before the first write, so an exception here leaves the
            // output files untouched.
            pf::IconResources resources = pf::SplitIconFile(ReadFile(argv[2]));
            WriteFile(argv[3], resources.group);
            for (std::size_t i = 0; i < resources.images.size(); ++i) {
                // Numbers start at 1: with the prefix "img", images[0] goes to "img1".
                WriteFile(argv[4] + std::to_string(i + 1), resources.images[i]);
            }
        } else if (verb == "png" && argc == 4) {
            ToPng(argv[2], argv[3]);
        } else {
            std::fprintf(stderr, "usage: iconconv split IN.ico GROUP IMAGE_PREFIX | iconconv png IN.ico OUT.png\n");
            return 2;
        }
    } catch (const Exception& e) {
        std::fprintf(stderr, "iconconv: %s\n", e.what());
        return 1;
    }
    return 0;
}
