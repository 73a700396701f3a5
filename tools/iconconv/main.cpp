// iconconv split IN.ico GROUP IMAGE_PREFIX   -- the group icon and IMAGE_PREFIX1, 2, ... as resources
// iconconv png IN.ico OUT.png                -- the largest image, through Qt's image I/O
// iconconv differ A B                        -- the number of pixels in which two images of the
//                                               same size differ (exit 1 when any): PNG, PPM or
//                                               the PAM of xprobe's icon
#include <QImage>
#include <QImageReader>

#include <cstring>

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

// Qt's image I/O has no reader for PAM (netpbm's format with alpha), which is how a window's
// icon comes off the X server; its RGB_ALPHA form is a short header and the pixels as bytes.
QImage ReadPam(const pf::Bytes& bytes) {
    const std::string text(bytes.begin(), bytes.end());
    const std::size_t end = text.find("ENDHDR\n");
    if (text.rfind("P7\n", 0) != 0 || end == std::string::npos) return {};
    int width = 0, height = 0, depth = 0, maxval = 0;
    char tupltype[32] = "";
    for (std::size_t at = 3; at < end;) {
        const std::size_t eol = text.find('\n', at);
        const std::string line = text.substr(at, eol - at);
        std::sscanf(line.c_str(), "WIDTH %d", &width);
        std::sscanf(line.c_str(), "HEIGHT %d", &height);
        std::sscanf(line.c_str(), "DEPTH %d", &depth);
        std::sscanf(line.c_str(), "MAXVAL %d", &maxval);
        std::sscanf(line.c_str(), "TUPLTYPE %31s", tupltype);
        at = eol + 1;
    }
    const std::size_t pixels = end + 7;
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096 || depth != 4 || maxval != 255 ||
        std::strcmp(tupltype, "RGB_ALPHA") != 0 ||
        bytes.size() - pixels != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        return {};
    }
    QImage image(width, height, QImage::Format_RGBA8888);
    for (int y = 0; y < height; ++y) {
        std::memcpy(image.scanLine(y), bytes.data() + pixels + static_cast<std::size_t>(y) * width * 4,
                    static_cast<std::size_t>(width) * 4);
    }
    return image;
}

QImage ReadImage(const std::string& path) {
    const pf::Bytes bytes = ReadFile(path);
    QImage image = ReadPam(bytes);
    if (image.isNull()) image.loadFromData(bytes.data(), static_cast<int>(bytes.size()));
    if (image.isNull()) throw Exception(AnsiString("cannot decode " + path + " as an image"));
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Pixels compare as the colours a user sees: two fully transparent pixels are the same
// whatever colour their transparent bytes hold.
long Differing(const QImage& a, const QImage& b) {
    long count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (p != q && (qAlpha(p) != 0 || qAlpha(q) != 0)) ++count;
        }
    }
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::string verb = argc > 1 ? argv[1] : "";
        if (verb == "split" && argc == 5) {
            pf::IconResources resources = pf::SplitIconFile(ReadFile(argv[2]));
            WriteFile(argv[3], resources.group);
            for (std::size_t i = 0; i < resources.images.size(); ++i) {
                WriteFile(argv[4] + std::to_string(i + 1), resources.images[i]);
            }
        } else if (verb == "png" && argc == 4) {
            ToPng(argv[2], argv[3]);
        } else if (verb == "differ" && argc == 4) {
            const QImage a = ReadImage(argv[2]), b = ReadImage(argv[3]);
            if (a.size() != b.size()) {
                throw Exception(AnsiString(std::string(argv[2]) + " is " + std::to_string(a.width()) + " x " +
                                           std::to_string(a.height()) + ", " + argv[3] + " is " +
                                           std::to_string(b.width()) + " x " + std::to_string(b.height())));
            }
            const long count = Differing(a, b);
            std::printf("%ld\n", count);
            return count == 0 ? 0 : 1;
        } else {
            std::fprintf(stderr, "usage: iconconv split IN.ico GROUP IMAGE_PREFIX | iconconv png IN.ico OUT.png | iconconv differ A B\n");
            return 2;
        }
    } catch (const Exception& e) {
        std::fprintf(stderr, "iconconv: %s\n", e.what());
        return 2;
    }
    return 0;
}
