#include "cli/Job.h"

#include <algorithm>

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

std::string Given::Last(const std::string& option) const {
    const std::vector<std::string> values = Values(option);
    return values.empty() ? std::string() : values.back();
}

void Put(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
}

void Print(const QByteArray& out) {
    std::fwrite(out.constData(), 1, std::size_t(out.size()), stdout);
    std::fflush(stdout);
}

void PrintText(const QString& text) { Print(report::Printable(text).toUtf8()); }

void Complain(const std::string& program, const QString& message) {
    Put(stderr, QString::fromStdString(program) + QStringLiteral(": ") + report::Printable(message) + QLatin1Char('\n'));
}

}  // namespace pf::cli
