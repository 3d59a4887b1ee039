#include "Files.h"

#include "NorwegianEnglish.h"
#include "Text1252.h"
#include "WholeFile.h" // ReadFileBytes and ReplaceFile, which every file of the model goes through

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <system_error>

namespace varnok {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSkippedInNumber(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t semi = line.find(';', start);
        if (semi == std::string::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, semi - start));
        start = semi + 1;
    }
}

// Parses a collected number text ("-12.5e3") that from_chars accepts; out-of-range values give
// an infinity or zero instead of an error, as a 32-bit conversion would.
float ToFloat(const std::string& text, bool negativeExponent) {
    float value = 0;
    const char* first = text.data();
    if (!text.empty() && text[0] == '+') ++first;
    const auto [ptr, ec] = std::from_chars(first, text.data() + text.size(), value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        const bool negative = !text.empty() && text[0] == '-';
        if (negativeExponent) return negative ? -0.0f : 0.0f;
        return negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    }
    if (ec != std::errc()) return 0;
    return value;
}

// Runs `store` for every kept row of a table file, with the row index, until the table is full.
template <typename StoreRow>
std::int16_t ReadTableRows(const std::vector<std::string>& lines, int lastIndex, StoreRow store) {
    int i = 2;
    for (std::size_t n = kTableHeaderLines; n < lines.size() && i <= lastIndex; ++n) {
        const std::string& line = lines[n];
        if (line.empty()) continue; // no fields at all: a blank line is not a row
        const std::vector<std::string> fields = SplitFields(line);
        // A line too short to test field 2 still counts as a row, with the fields it has.
        if (fields.size() >= 3 && (fields[2].empty() || fields[2][0] != 'S')) continue;
        store(i, fields);
        ++i;
    }
    return static_cast<std::int16_t>(i - 1);
}

// ParseNumber's reading, telling "no number" (nullopt) apart from a number; a number beyond the
// float range gives an infinity.
std::optional<float> ParseLeadingNumber(std::string& s) {
    const std::size_t first = s.find_first_not_of(' ');
    s.erase(0, first == std::string::npos ? s.size() : first);
    std::replace(s.begin(), s.end(), ',', '.');

    std::string number;
    std::size_t p = 0;
    const auto skip = [&] {
        while (p < s.size() && IsSkippedInNumber(s[p])) ++p;
    };
    skip();
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) number += s[p++];
    bool digits = false;
    bool point = false;
    for (;;) {
        skip();
        if (p >= s.size()) break;
        if (IsDigit(s[p])) {
            number += s[p++];
            digits = true;
        } else if (s[p] == '.' && !point) {
            number += s[p++];
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return std::nullopt;

    bool negativeExponent = false;
    skip();
    if (p < s.size() && (s[p] == 'e' || s[p] == 'E')) {
        std::string exponent = "e";
        ++p;
        skip();
        if (p < s.size() && (s[p] == '+' || s[p] == '-')) {
            negativeExponent = s[p] == '-';
            exponent += s[p++];
        }
        bool exponentDigits = false;
        for (;;) {
            skip();
            if (p >= s.size() || !IsDigit(s[p])) break;
            exponent += s[p++];
            exponentDigits = true;
        }
        if (exponentDigits) number += exponent;
        else negativeExponent = false;
    }
    return ToFloat(number, negativeExponent);
}

// A data-file field as the readers store it: the number it holds, or nothing when it holds no
// number or one beyond the float range, so that an infinity never enters a table or a factor.
std::optional<float> FiniteField(std::string text) {
    const std::optional<float> value = ParseLeadingNumber(text);
    if (value && std::isfinite(*value)) return value;
    return std::nullopt;
}

} // namespace

float ParseNumber(std::string& s) { return ParseLeadingNumber(s).value_or(0.0f); }

bool LocaleTextToNumber(std::string_view text, char decimalSeparator, float& value) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return false;
    const std::size_t last = text.find_last_not_of(" \t");
    std::string s(text.substr(first, last - first + 1));
    // Only the user's own decimal mark is a decimal mark; a '.' in a comma locale is rejected.
    if (decimalSeparator != '.') {
        if (s.find('.') != std::string::npos) return false;
        std::replace(s.begin(), s.end(), decimalSeparator, '.');
    }
    const char* begin = s.data();
    if (!s.empty() && s[0] == '+') ++begin;
    float parsed = 0;
    const auto [ptr, ec] = std::from_chars(begin, s.data() + s.size(), parsed);
    if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

std::string LocaleNumberToText(float value, char decimalSeparator) {
    char buffer[32];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    std::string text = ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
    std::replace(text.begin(), text.end(), '.', decimalSeparator);
    return text;
}

bool ReadTextLines(const std::filesystem::path& file, std::vector<std::string>& lines) {
    lines.clear();
    std::string bytes;
    if (!ReadFileBytes(file, bytes)) return false;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        const bool last = end == std::string::npos;
        if (last) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(Utf8From1252(line));
        start = end + 1;
    }
    return true;
}

bool ReadMaterialTable(GlobalParameter& g, const std::filesystem::path& programFolder) {
    g.MaterialTable.fill(MaterialRecord{});
    std::vector<std::string> lines;
    const bool read = ReadTextLines(programFolder / kMaterialFileName, lines);
    g.MaterialLast = ReadTableRows(lines, kMaterialTableLast, [&](int i, const std::vector<std::string>& f) {
        MaterialRecord& row = g.MaterialTable[i];
        // A field without a finite number reads as an empty one: 0, which the recalculation
        // refuses for the density and the compression strength.
        const auto number = [&](std::size_t column, float& target) {
            if (column < f.size()) target = FiniteField(f[column]).value_or(0.0f);
        };
        if (f.size() > 0) row.Id = f[0];
        if (f.size() > 1) row.Type = f[1];
        number(3, row.fmk);
        number(4, row.fc0k);
        number(5, row.fc90k);
        number(6, row.fvk);
        number(7, row.E0_mean);
        number(8, row.E0_05);
        number(10, row.dens);
    });
    return read;
}

bool ReadProfileTable(GlobalParameter& g, const std::filesystem::path& programFolder, char decimalSeparator) {
    g.ProfileTable.fill(ProfileRecord{});
    std::vector<std::string> lines;
    const bool read = ReadTextLines(programFolder / kProfileFileName, lines);
    g.Profile1Last = ReadTableRows(lines, kProfileTableLast, [&](int i, const std::vector<std::string>& f) {
        ProfileRecord& row = g.ProfileTable[i];
        if (f.size() > 0) row.Id = f[0];
        if (f.size() > 1) row.Type = f[1];
        // A size the conversion rejects (text, "inf", beyond the float range) stays 0, and the
        // recalculation refuses that section.
        if (f.size() > 3) LocaleTextToNumber(f[3], decimalSeparator, row.b);
        if (f.size() > 4) LocaleTextToNumber(f[4], decimalSeparator, row.h);
    });
    g.Profile2Last = g.Profile1Last;
    return read;
}

SetupRecord ShippedSetupRecord() {
    SetupRecord r;
    r.Language = "Nor";
    r.SetupLines[0] = "FileName:;Varnoksetup.csv;";
    r.SetupLines[1] = "Language";
    r.SetupLines[2] = "0;1;2;3";
    r.SetupLines[3] = "gam_timb;gam_lam;gam_kerto;gam_k-bjelke";
    r.gam_timb = 1.3f;
    r.gam_lam = 1.25f;
    r.gam_kerto = 1.2f;
    r.gam_k_bjelke = 1.25f;
    return r;
}

bool ReadSetupFile(GlobalParameter& g, const std::filesystem::path& programFolder) {
    SetupRecord r = ShippedSetupRecord();
    std::vector<std::string> lines;
    const bool read = ReadTextLines(programFolder / kSetupFileName, lines);
    if (lines.size() > 0) r.SetupLines[0] = lines[0];
    if (lines.size() > 1) {
        const std::vector<std::string> f = SplitFields(lines[1]);
        r.SetupLines[1] = f[0];
        if (f.size() > 1) r.Language = f[1];
        if (!EnglishOrNorwegianOnly(r.Language)) r.Language = "Nor";
    }
    if (lines.size() > 2) r.SetupLines[2] = lines[2];
    if (lines.size() > 3) r.SetupLines[3] = lines[3];
    if (lines.size() > 4) {
        const std::vector<std::string> f = SplitFields(lines[4]);
        float* factors[] = {&r.gam_timb, &r.gam_lam, &r.gam_kerto, &r.gam_k_bjelke};
        // A factor that is empty, no number or beyond the float range keeps the shipped value.
        for (std::size_t k = 0; k < 4 && k < f.size(); ++k)
            if (const std::optional<float> factor = FiniteField(f[k])) *factors[k] = *factor;
    }
    g.Setup = r;
    return read;
}

bool WriteSetupFile(const GlobalParameter& g, const std::filesystem::path& programFolder, char decimalSeparator) {
    const SetupRecord& r = g.Setup;
    std::string text;
    const auto line = [&](const std::string& s) { text += Utf8To1252(s) + "\r\n"; };
    line(r.SetupLines[0]);
    line(r.SetupLines[1] + ";" + r.Language.str());
    line(r.SetupLines[2]);
    line(r.SetupLines[3]);
    std::string factors;
    for (float f : {r.gam_timb, r.gam_lam, r.gam_kerto, r.gam_k_bjelke})
        factors += LocaleNumberToText(f, decimalSeparator) + ";";
    line(factors);

    return ReplaceFile(programFolder / kSetupFileName, text);
}

void CopySetupRecordToWorking(GlobalParameter& g) {
    g.LanguageCode = g.Setup.Language.str();
    g.gam_timb = g.Setup.gam_timb;
    g.gam_lam = g.Setup.gam_lam;
    g.gam_kerto = g.Setup.gam_kerto;
    g.gam_k_bjelke = g.Setup.gam_k_bjelke;
}

void CopyWorkingToSetupRecord(GlobalParameter& g) {
    g.Setup.Language = g.LanguageCode.str();
    g.Setup.gam_timb = g.gam_timb;
    g.Setup.gam_lam = g.gam_lam;
    g.Setup.gam_kerto = g.gam_kerto;
    g.Setup.gam_k_bjelke = g.gam_k_bjelke;
}

} // namespace varnok
