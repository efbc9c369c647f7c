#include "glider_list.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "core/file_access.h"
#include "core/text_file.h"
#include "model_name.h"

namespace polar {
namespace {

using Record = std::vector<std::string>;

// Reads the records of CSV bytes one at a time.
class CsvReader {
public:
    explicit CsvReader(std::string_view bytes) : bytes_(bytes) {}

    bool atEnd() const { return at_ >= bytes_.size(); }

    // The next record; false when a quoted field runs to the end of the bytes.
    bool next(Record& record) {
        record.clear();
        std::string field;
        while (true) {
            if (at_ < bytes_.size() && bytes_[at_] == '"') {
                ++at_;
                while (true) {
                    if (at_ >= bytes_.size()) return false;
                    const char c = bytes_[at_++];
                    if (c != '"') {
                        field += c;
                    } else if (at_ < bytes_.size() && bytes_[at_] == '"') {
                        field += '"';
                        ++at_;
                    } else {
                        break;
                    }
                }
            }
            // Unquoted text, or what follows a closing quote, up to the field's end.
            while (at_ < bytes_.size() && bytes_[at_] != ',' && bytes_[at_] != '\n')
                field += bytes_[at_++];
            if (at_ < bytes_.size() && bytes_[at_] == ',') {
                ++at_;
                record.push_back(std::move(field));
                field.clear();
                continue;
            }
            if (at_ < bytes_.size()) ++at_;  // the line feed
            if (!field.empty() && field.back() == '\r') field.pop_back();
            record.push_back(std::move(field));
            return true;
        }
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

// A field that is one number, blanks around it allowed; nothing otherwise.
std::optional<double> numberOf(std::string_view text) {
    text = withoutBlanksOrTabs(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<ListCoefficients> coefficientsOf(std::string_view text) {
    const std::size_t first = text.find(':');
    if (first == std::string_view::npos) return std::nullopt;
    const std::size_t second = text.find(':', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const auto a = numberOf(text.substr(0, first));
    const auto b = numberOf(text.substr(first + 1, second - first - 1));
    const auto c = numberOf(text.substr(second + 1));
    if (!a || !b || !c) return std::nullopt;
    return ListCoefficients{*a, *b, *c};
}

bool isYear(std::string_view text) {
    if (text.size() != 4) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// The letters of a text as compared: ASCII lower case, without blanks.
std::string folded(std::string_view text, bool dropBlanks) {
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        if (dropBlanks && (c == ' ' || c == '\t')) continue;
        result += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return result;
}

}  // namespace

std::variant<std::vector<GliderEntry>, GliderListProblem> parseGliderList(std::string_view bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        bytes.remove_prefix(kByteOrderMark.size());
    CsvReader reader(bytes);
    Record header;
    if (!reader.next(header)) return GliderListProblem{"a quoted field does not end"};

    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    auto column = [&header](std::string_view name) {
        for (std::size_t i = 0; i < header.size(); ++i)
            if (withoutBlanksOrTabs(header[i]) == name) return i;
        return kNone;
    };
    const std::size_t model = column("Model");
    if (model == kNone) return GliderListProblem{"no column \"Model\" in its first line"};
    const std::size_t name = column("Glider"), maker = column("Manufacturer"),
                      competitionClass = column("Competition Class"), area = column("Wingarea"),
                      empty = column("Empty Weight"), reference = column("Reference Mass"),
                      mtow = column("MTOW"), minSpeed = column("Min Speed"),
                      coefficients = column("Polar Coeffs");
    std::vector<std::size_t> years;  // the handicap columns, latest first
    for (std::size_t i = 0; i < header.size(); ++i)
        if (isYear(withoutBlanksOrTabs(header[i]))) years.push_back(i);
    std::sort(years.begin(), years.end(), [&header](std::size_t left, std::size_t right) {
        return withoutBlanksOrTabs(header[left]) > withoutBlanksOrTabs(header[right]);
    });

    std::vector<GliderEntry> entries;
    Record record;
    while (!reader.atEnd()) {
        if (!reader.next(record)) return GliderListProblem{"a quoted field does not end"};
        if (record.size() == 1 && withoutBlanksOrTabs(record[0]).empty()) continue;
        record.resize(std::max(record.size(), header.size()));
        // Control characters in a name would reach terminals and file names.
        auto text = [&record](std::size_t i) {
            if (i == kNone) return std::string();
            const std::string blanked = blankedControls(record[i]);
            return std::string(withoutBlanksOrTabs(blanked));
        };
        auto number = [&record](std::size_t i) {
            return i == kNone ? std::nullopt : numberOf(record[i]);
        };
        GliderEntry entry;
        entry.name = text(name);
        entry.model = text(model);
        entry.maker = text(maker);
        entry.competitionClass = text(competitionClass);
        entry.wingArea = number(area);
        entry.emptyMass = number(empty);
        entry.referenceMass = number(reference);
        entry.mtow = number(mtow);
        entry.minSpeed = number(minSpeed);
        entry.polarText = text(coefficients);
        entry.polar = coefficientsOf(entry.polarText);
        for (const std::size_t year : years) {
            if ((entry.handicap = number(year))) break;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::variant<std::vector<GliderEntry>, GliderListProblem> readGliderList(
    const std::filesystem::path& path) {
    // One byte more than the bound tells a file that is too long.
    auto read = readRegularFile(path, kGliderListLimit + 1);
    if (const auto* failure = std::get_if<ReadFailure>(&read))
        return GliderListProblem{readFailureText(*failure)};
    const std::string& bytes = std::get<std::string>(read);
    if (bytes.size() > kGliderListLimit) return GliderListProblem{"is longer than 4 MiB"};
    return parseGliderList(bytes);
}

std::filesystem::path shippedGliderList() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return program.parent_path().parent_path() / "share" / "glimra" / "gliderlist.csv";
}

bool entryMatches(const GliderEntry& entry, std::string_view text) {
    const std::string wanted = folded(text, true);
    for (const std::string* field : {&entry.name, &entry.model, &entry.maker})
        if (folded(*field, true).find(wanted) != std::string::npos) return true;
    return false;
}

namespace {

// A type as recorders and pilots write it, for comparing: ASCII letters'
// case, blanks, tabs, hyphens, underscores, dots and brackets dropped, and a
// span at its end ("18m", "(18 m)", "16.6m") taken apart.
struct TypeName {
    std::string base;  // "asg29e"
    std::string span;  // "18", "16.6"; empty without one
};

TypeName typeNameOf(std::string_view text) {
    // The span first, while its decimal point is still there.
    std::string_view rest = withoutBlanksOrTabs(text);
    TypeName type;
    std::size_t end = rest.size();
    while (end > 0 && (rest[end - 1] == ')' || rest[end - 1] == ' ')) --end;
    if (end > 0 && (rest[end - 1] == 'm' || rest[end - 1] == 'M')) {
        std::size_t start = end - 1;
        while (start > 0 && rest[start - 1] == ' ') --start;
        const std::size_t digitsEnd = start;
        while (start > 0 && ((rest[start - 1] >= '0' && rest[start - 1] <= '9') ||
                             (rest[start - 1] == '.' && start < digitsEnd)))
            --start;
        // A span stands apart from the name or follows a bracket or hyphen: "LS 8 18m",
        // "JS-3-18m", "(18m)"; the digits of "ASW 28" end no span.
        const bool apart = start == 0 || rest[start - 1] == ' ' || rest[start - 1] == '-' ||
                           rest[start - 1] == '(' || rest[start - 1] == '_';
        if (start < digitsEnd && rest[start] != '.' && apart) {
            type.span = std::string(rest.substr(start, digitsEnd - start));
            rest = rest.substr(0, start);
        }
    }
    for (const char c : rest) {
        if (c == ' ' || c == '\t' || c == '-' || c == '_' || c == '.' || c == '(' || c == ')')
            continue;
        type.base += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return type;
}

}  // namespace

const GliderEntry* findModel(const std::vector<GliderEntry>& entries, std::string_view model) {
    const std::string wanted = folded(withoutBlanksOrTabs(model), false);
    for (const GliderEntry& entry : entries)
        if (folded(entry.model, false) == wanted) return &entry;
    // As a type is written: the same name, or one it starts (a recorder's
    // "Std Libel"); a span written chooses among them, else an entry without
    // a span of its own comes first, then the list's order.
    const TypeName type = typeNameOf(model);
    if (type.base.empty()) return nullptr;
    const GliderEntry* best = nullptr;
    int bestRank = 0;
    for (const GliderEntry& entry : entries) {
        const TypeName their = typeNameOf(entry.model);
        const bool same = their.base == type.base;
        // The type's family ("Discus" for "Discus a", "Discus bT") before a model it starts
        // ("Discus 2T").
        const bool family = typeNameOf(entry.name).base == type.base;
        if (!same && !family && their.base.compare(0, type.base.size(), type.base) != 0) continue;
        if (!type.span.empty() && their.span != type.span) continue;
        // Lower is better: the model, then its family, then a model it starts; no span of
        // its own before one.
        const int rank = (same     ? 0
                          : family ? 2
                                   : 4) +
                         (type.span.empty() && !their.span.empty() ? 1 : 0) + 1;
        if (best == nullptr || rank < bestRank) {
            best = &entry;
            bestRank = rank;
        }
    }
    return best;
}

}  // namespace polar
