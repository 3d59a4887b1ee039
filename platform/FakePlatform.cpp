/*
 * Answers file dialogs, the print dialog and the settings store from what a test has set
 * beforehand. Dialog answers are consumed front to back, while settings live in one list searched
 * linearly, so the first matching entry wins.
 */
#include "FakePlatform.h"

namespace varnok {

FileChoice FakeFileDialogs::Next(std::vector<FileDialogOptions>& requests, std::deque<FileChoice>& answers,
                                 const FileDialogOptions& options) {
    // Recorded before the answer is looked up, so a cancelled dialog leaves its request too.
    requests.push_back(options);
    if (answers.empty()) return std::nullopt;
    FileChoice answer = answers.front();
    answers.pop_front();
    // An empty answer in the queue is a scripted cancel and passes through unchanged.
    if (answer) answer = WithDefaultExtension(*answer, options.defaultExtension);
    return answer;
}

PageSurface* FakePrintDialog::ChoosePrinter() {
    ++shownCount;
    // The dialog owns the surface it hands out, so the previous made surface dies here even if
    // this dialog is cancelled. printed_ survives until the next recording replaces it.
    made_.reset();
    if (cancel) return nullptr;
    if (makeSurface) {
        made_ = makeSurface();
        return made_.get();
    }
    printed_ = std::make_unique<RecordingSurface>(pageWidthPt, pageHeightPt);
    printed_->FailAt(failAt);
    return printed_.get();
}

std::string FakeSettingsStore::GetSetting(const std::string& application, const std::string& section,
                                          const std::string& key, const std::string& defaultValue) {
    for (const Entry& e : entries)
        if (e.application == application && e.section == section && e.key == key) return e.value;
    return defaultValue;
}

void FakeSettingsStore::SaveSetting(const std::string& application, const std::string& section,
                                    const std::string& key, const std::string& value) {
    for (Entry& e : entries)
        if (e.application == application && e.section == section && e.key == key) {
            e.value = value;
            return;
        }
    entries.push_back({application, section, key, value});
}

std::vector<std::pair<std::string, std::string>>
FakeSettingsStore::GetAllSettings(const std::string& application, const std::string& section) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const Entry& e : entries)
        if (e.application == application && e.section == section) pairs.emplace_back(e.key, e.value);
    return pairs;
}

} // namespace varnok
