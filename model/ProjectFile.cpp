#include "ProjectFile.h"

#include "Lookups.h"

#include "Files.h"
#include "Text1252.h"
#include "WholeFile.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <system_error>

namespace varnok {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxTextBytes = 0xFFFF; // the count of a text has 16 bits

class Writer {
public:
    void Int(std::int16_t value) {
        const auto u = static_cast<std::uint16_t>(value);
        out_.push_back(static_cast<unsigned char>(u & 0xFF));
        out_.push_back(static_cast<unsigned char>(u >> 8));
    }
    void Float(float value) {
        const auto u = std::bit_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8)
            out_.push_back(static_cast<unsigned char>((u >> shift) & 0xFF));
    }
    void Text(const std::string& text) {
        std::string bytes = Utf8To1252(text);
        // A longer text would wrap its count and shift every later field; cut it to fit instead.
        if (bytes.size() > kMaxTextBytes) bytes.resize(kMaxTextBytes);
        Int(static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes.size())));
        out_.insert(out_.end(), bytes.begin(), bytes.end());
    }
    template <std::size_t N> void Fixed(const FixedText<N>& text) {
        std::string bytes = Utf8To1252(text.str());
        bytes.resize(N, ' '); // one byte per character already; this only guards the layout
        out_.insert(out_.end(), bytes.begin(), bytes.end());
    }
    template <std::size_t N> void Bytes(const std::array<std::uint8_t, N>& bytes) {
        out_.insert(out_.end(), bytes.begin(), bytes.end());
    }
    // A field of the record list, by its type.
    void Field(std::int16_t value) { Int(value); }
    void Field(float value) { Float(value); }
    void Field(const std::string& text) { Text(text); }
    template <std::size_t N> void Field(const FixedText<N>& text) { Fixed(text); }

    std::vector<unsigned char> take() { return std::move(out_); }

private:
    std::vector<unsigned char> out_;
};

// Reads fields in turn; the first field that would run past the end, or a float that is not
// finite (no float of a file of this program is), marks the whole read as failed, and every
// later field is then skipped.
class Reader {
public:
    explicit Reader(std::span<const unsigned char> bytes) : bytes_(bytes) {}
    bool failed() const { return failed_; }

    void Int(std::int16_t& value) {
        if (const unsigned char* p = Take(2))
            value = static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
    }
    void Float(float& value) {
        if (const unsigned char* p = Take(4)) {
            const std::uint32_t u = std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) |
                                    (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
            value = std::bit_cast<float>(u);
            if (!std::isfinite(value)) failed_ = true;
        }
    }
    void Text(std::string& text) {
        const unsigned char* count = Take(2);
        if (!count) return;
        const std::size_t n = count[0] | (count[1] << 8);
        if (const unsigned char* p = Take(n))
            text = Utf8From1252(std::string_view(reinterpret_cast<const char*>(p), n));
    }
    template <std::size_t N> void Fixed(FixedText<N>& text) {
        if (const unsigned char* p = Take(N))
            text = Utf8From1252(std::string_view(reinterpret_cast<const char*>(p), N));
    }
    template <std::size_t N> void Bytes(std::array<std::uint8_t, N>& bytes) {
        if (const unsigned char* p = Take(N)) std::copy(p, p + N, bytes.begin());
    }
    void Field(std::int16_t& value) { Int(value); }
    void Field(float& value) { Float(value); }
    void Field(std::string& text) { Text(text); }
    template <std::size_t N> void Field(FixedText<N>& text) { Fixed(text); }

private:
    const unsigned char* Take(std::size_t n) {
        if (failed_ || bytes_.size() - pos_ < n) {
            failed_ = true;
            return nullptr;
        }
        const unsigned char* p = bytes_.data() + pos_;
        pos_ += n;
        return p;
    }

    std::span<const unsigned char> bytes_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

// The input fields of the record in file order, each beside the field of the state it is saved
// from and opened into. The writer, the reader and the record copies both ways walk this one
// list, so none of them can miss a field or take one out of order.
template <typename Visit> void ForEachInputField(Visit&& visit) {
    visit(&InputRecord::ProjectText, &GlobalParameter::ProjectText);
    visit(&InputRecord::IdentificationText, &GlobalParameter::IdentificationText);
    visit(&InputRecord::LoadDurationClass, &GlobalParameter::LoadDurationClass);
    visit(&InputRecord::LoadDurationText, &GlobalParameter::LoadDurationText); // 15 of the state's 20
    visit(&InputRecord::ServiceClass, &GlobalParameter::ServiceClass);
    visit(&InputRecord::BoltsOnly, &GlobalParameter::BoltsOnly);
    visit(&InputRecord::UseConnectors, &GlobalParameter::UseConnectors);
    visit(&InputRecord::BoltSizeIndex, &GlobalParameter::BoltSizeIndex);
    visit(&InputRecord::ConnectorIndex, &GlobalParameter::ConnectorIndex);
    visit(&InputRecord::BoltCountIndex, &GlobalParameter::BoltCountIndex);
    visit(&InputRecord::StandardSections, &GlobalParameter::StandardSections);
    visit(&InputRecord::b1, &GlobalParameter::b1);
    visit(&InputRecord::h1, &GlobalParameter::h1);
    visit(&InputRecord::b2, &GlobalParameter::b2);
    visit(&InputRecord::h2, &GlobalParameter::h2);
    visit(&InputRecord::LoadP, &GlobalParameter::LoadP);
    visit(&InputRecord::Alpha, &GlobalParameter::Alpha);
    visit(&InputRecord::ConnectionType, &GlobalParameter::ConnectionType);
    visit(&InputRecord::Member1Double, &GlobalParameter::Member1Double);
    visit(&InputRecord::Member2Double, &GlobalParameter::Member2Double);
    visit(&InputRecord::Member1Single, &GlobalParameter::Member1Single);
    visit(&InputRecord::Member2Single, &GlobalParameter::Member2Single);
    visit(&InputRecord::ArrangementLetter, &GlobalParameter::ArrangementLetter);
    visit(&InputRecord::SpacingIndex, &GlobalParameter::SpacingIndex);
    visit(&InputRecord::ManualHeOn, &GlobalParameter::ManualHeOn);
    visit(&InputRecord::ManualHe, &GlobalParameter::ManualHe);
}

// The one field list of the file, walked by the writer and by the reader alike, so the two can
// never disagree on the order. `Tables` is the ProjectTables block of a GlobalParameter or of a
// ProjectContents; const for writing.
template <typename Io, typename Tables, typename Record> void VisitProject(Io& io, Tables& p, Record& r) {
    io.Fixed(p.Setup.Language);
    for (auto& line : p.Setup.SetupLines)
        io.Text(line);
    io.Float(p.Setup.gam_timb);
    io.Float(p.Setup.gam_lam);
    io.Float(p.Setup.gam_kerto);
    io.Float(p.Setup.gam_k_bjelke);

    for (auto& m : p.MaterialTable) {
        io.Text(m.Id);
        io.Text(m.Type);
        io.Text(m.Standard);
        for (auto* f : {&m.fmk, &m.fc0k, &m.fc90k, &m.fvk, &m.E0_mean, &m.E0_05, &m.G, &m.dens, &m.s_fac})
            io.Float(*f);
    }
    io.Int(p.MaterialIndex);
    io.Int(p.MaterialLast);

    for (auto& s : p.ProfileTable) {
        io.Text(s.Id);
        io.Text(s.Type);
        io.Text(s.Standard);
        io.Float(s.b);
        io.Float(s.h);
    }
    io.Int(p.Profile1Reserved);
    io.Int(p.Profile1Index);
    io.Int(p.Profile1Last);
    io.Int(p.Profile2Reserved);
    io.Int(p.Profile2Index);
    io.Int(p.Profile2Last);

    ForEachInputField([&](auto recordField, auto) { io.Field(r.*recordField); });
    io.Bytes(r.Reserved);
    for (auto& text : r.ReservedTexts)
        io.Text(text);
    io.Fixed(r.ReservedText1);
    io.Fixed(r.ReservedText2);
}

struct IndexRange {
    std::int16_t InputRecord::*field;
    int first;
    int last;
};

// The values the window's classes, buttons and lists can give; anything else is not a file of
// this program, and the calculation has no row for it.
constexpr IndexRange kRecordRanges[] = {
    {&InputRecord::LoadDurationClass, 1, 5}, {&InputRecord::ServiceClass, 1, 3},
    {&InputRecord::BoltSizeIndex, 0, 7},     {&InputRecord::ConnectorIndex, 0, 4},
    {&InputRecord::BoltCountIndex, 0, 4},    {&InputRecord::ConnectionType, 1, 5},
    {&InputRecord::SpacingIndex, 0, kSpacingIndexLast},
};

constexpr Flag InputRecord::*kRecordFlags[] = {
    &InputRecord::BoltsOnly,     &InputRecord::UseConnectors, &InputRecord::StandardSections,
    &InputRecord::Member1Double, &InputRecord::Member2Double, &InputRecord::Member1Single,
    &InputRecord::Member2Single, &InputRecord::ManualHeOn,
};

bool InRange(int value, int first, int last) {
    return value >= first && value <= last;
}
bool IsFlag(Flag f) {
    return f == kTrue || f == kFalse;
}
// The values of a file that read whole; every float of it is finite already (Reader::Float).
bool HasValidValues(const ProjectContents& c) {
    // Selections and last rows index the tables directly.
    if (!InRange(c.MaterialIndex, 0, kMaterialTableLast) || !InRange(c.MaterialLast, 0, kMaterialTableLast))
        return false;
    for (int index : {c.Profile1Index, c.Profile1Last, c.Profile2Index, c.Profile2Last})
        if (!InRange(index, 0, kProfileTableLast)) return false;

    const InputRecord& r = c.Record;
    for (const IndexRange& range : kRecordRanges)
        if (!InRange(r.*range.field, range.first, range.last)) return false;
    for (auto flag : kRecordFlags)
        if (!IsFlag(r.*flag)) return false;
    if (!(r.ArrangementLetter == "a") && !(r.ArrangementLetter == "b")) return false;

    // Each member is single or doubled, and only one can be doubled: any other combination would
    // leave the connection code of the previous connection in force.
    if (r.Member1Single == r.Member1Double || r.Member2Single == r.Member2Double) return false;
    if (r.Member1Double == kTrue && r.Member2Double == kTrue) return false;
    return true;
}

} // namespace

std::string_view ProjectReadMessage(ProjectReadResult result) {
    switch (result) {
    case ProjectReadResult::FileNotFound:
        return " Can't find file ";
    case ProjectReadResult::PathNotFound:
        return " Path not found ";
    case ProjectReadResult::Incompatible: {
        static const std::string text =
            "Input file not compatible with Varnok" + std::string(" Version  ") + std::string(kVarnokVersion);
        return text;
    }
    case ProjectReadResult::Ok:
    case ProjectReadResult::ReadFailed:
        break;
    }
    return {};
}

void FillInputRecord(const GlobalParameter& g, const std::string& projectBoxText,
                     const std::string& idBoxText, InputRecord& record) {
    record = InputRecord{};
    ForEachInputField([&](auto recordField, auto stateField) { record.*recordField = g.*stateField; });
    // The two texts as their boxes show them, which may not have reached the state yet.
    record.ProjectText = projectBoxText;
    record.IdentificationText = idBoxText;
}

void ApplyInputRecord(const InputRecord& record, GlobalParameter& g) {
    g.SuppressRecalc = kTrue;
    // A fixed text takes the other's text padded with blanks or cut to its own length:
    // LoadDurationText takes the 15 saved characters and five blanks.
    ForEachInputField([&](auto recordField, auto stateField) { g.*stateField = record.*recordField; });
    // The connector list's own handler would set the diameter, but it returns at once while
    // SuppressRecalc is True.
    SetConnectorDiameter(g);
    g.BoltsOnly = g.UseConnectors == kFalse ? kTrue : kFalse;
}

std::vector<unsigned char> SerializeProject(const GlobalParameter& g, const InputRecord& record) {
    Writer w;
    VisitProject(w, g, record);
    return w.take();
}

std::vector<unsigned char> SerializeProject(const ProjectContents& contents) {
    Writer w;
    VisitProject(w, contents, contents.Record);
    return w.take();
}

ProjectReadResult ParseProject(std::span<const unsigned char> bytes, ProjectContents& contents) {
    Reader r(bytes);
    VisitProject(r, contents, contents.Record);
    if (r.failed() || !HasValidValues(contents)) return ProjectReadResult::Incompatible;
    return ProjectReadResult::Ok;
}

ProjectReadResult OpenProjectFromBytes(GlobalParameter& g, std::span<const unsigned char> bytes) {
    auto contents = std::make_unique<ProjectContents>();
    const ProjectReadResult result = ParseProject(bytes, *contents);
    if (result != ProjectReadResult::Ok) return result;

    static_cast<ProjectTables&>(g) = std::move(static_cast<ProjectTables&>(*contents));
    CopySetupRecordToWorking(g);
    ApplyInputRecord(contents->Record, g);
    return ProjectReadResult::Ok;
}

ProjectReadResult OpenProject(GlobalParameter& g, const fs::path& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status)) {
        const fs::path folder = path.parent_path();
        if (!folder.empty() && !fs::is_directory(folder, ec)) return ProjectReadResult::PathNotFound;
        return ProjectReadResult::FileNotFound;
    }
    std::string bytes; // a folder of that name reads as a failed read
    if (!ReadFileBytes(path, bytes, kProjectFileMaxSize)) return ProjectReadResult::ReadFailed;
    return OpenProjectFromBytes(
        g, std::span(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
}

bool SaveProject(const GlobalParameter& g, const InputRecord& record, const fs::path& path) {
    const std::vector<unsigned char> bytes = SerializeProject(g, record);
    return ReplaceFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace varnok
