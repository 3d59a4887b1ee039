#pragma once
// Message boxes, the common open and save dialogs and the print dialog, as the windows use them.
// Each has a Qt implementation (QtPlatform.h) and a scripted fake (FakePlatform.h).

#include <optional>
#include <string>

namespace varnok {

class PageSurface;

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A message with an OK button, with or without the exclamation icon. No title means the
    // program's default title (its name); an empty title is an empty title bar.
    virtual void ShowMessage(const std::string& text, const std::optional<std::string>& title,
                             bool exclamation) = 0;
};

struct FileDialogOptions {
    std::string filter;           // "Varnok Files (*.vrnkp)", or a bare pattern "*.vrnkp"
    std::string initialName;      // the name first shown in the name box
    std::string defaultExtension; // without the dot; added when the chosen name has none
    bool fileMustExist = false;   // open: only an existing file can be chosen
    bool overwritePrompt = false; // save: asks before an existing file is replaced
};

// The chosen path (UTF-8), or nothing when the user cancelled.
using FileChoice = std::optional<std::string>;

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual FileChoice OpenFile(const FileDialogOptions& options) = 0;
    virtual FileChoice SaveFile(const FileDialogOptions& options) = 0;
};

// path with "." and extension added when its file name has no extension; extension may be empty.
std::string WithDefaultExtension(const std::string& path, const std::string& extension);

class PrintDialog {
public:
    virtual ~PrintDialog() = default;
    // Shows the system print dialog (the choice of printer or of a PDF file; printing a
    // selection is not offered). Returns the page surface of the chosen printer, owned by the
    // dialog and valid until the next call, or null when the user cancelled.
    virtual PageSurface* ChoosePrinter() = 0;
};

} // namespace varnok
