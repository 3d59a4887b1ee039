/*
 * Builds the main window from a table of controls and a table of menu entries, finds both by name,
 * and keeps them in step with the program state in g_. Load reads the files into the state, fills
 * the controls and makes the first run; after that, a command changes the state and calls
 * Recalculate, which calculates and hands the result to ApplyPresentation. The file and print
 * commands first commit the box being typed into, so that they work on what the user sees. The
 * window has to be constructed before Load, and Load has to run before any command, since it sets
 * the paths, tables and start values they use.
 */
#include "frmMain.h"

#include "CaptionControls.h"
#include "Captions.h"
#include "FigureResource.h"
#include "FigureSelection.h"
#include "Files.h"
#include "Format.h"
#include "frmAbout.h"
#include "InputBoxes.h"
#include "Lookups.h"
#include "NorwegianEnglish.h"
#include "Picture.h"
#include "PictureBox.h"
#include "Platform.h"
#include "PrintMain.h"
#include "ProjectCommands.h"
#include "QtColour.h"
#include "ClassAndSetupWindows.h"
#include "SpacingTables.h"
#include "StartValues.h"
#include "Text.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QPainter>
#include <QStatusBar>

#include <algorithm>
#include <cmath>
#include <functional>

namespace varnok {

namespace {

constexpr const char* kProductName = "Varnok";

// Texts of the lists that code fills.
constexpr const char* kBoltCounts[] = {"1", "2", "3", "4", "6"};

// The name is both the action's object name and the key for menuEntry. A drop-down has to stand
// before its entries in the table, because CreateMenus looks it up with at(), which throws when it
// is not there yet.
struct MenuEntry {
    const char* name;
    const char* menu; // the drop-down it belongs to, or "" for an entry of the bar itself
    const char* caption;
};

// The menu bar in order, with the stored captions (the caption tables replace some of them).
constexpr MenuEntry kMenus[] = {
    {"mnufile", "", "&File"},
    {"mnuFileItem(1)", "mnufile", "&Åpne"},
    {"mnuFileItem(2)", "mnufile", "&Lagre"},
    {"mnuFileItem(3)", "mnufile", "&Lagre som"},
    {"mnurecentfile(0)", "mnufile", "-"},
    {"mnurecentfile(1)", "mnufile", "&oldfile1"},
    {"mnurecentfile(2)", "mnufile", "&oldfile2"},
    {"mnurecentfile(3)", "mnufile", "&oldfile3"},
    {"mnurecentfile(4)", "mnufile", "-"},
    {"mnuexit", "mnufile", "&Exit"},
    {"mnusetup", "", "&Setup"},
    {"mnuklasse", "", "&Klasser"},
    {"mnuDatabase", "", "&Database"},
    {"mnuprint", "", "&Skriv ut"},
    {"mnuhelp", "", "&Hjelp"},
    {"mmuTheory", "mnuhelp", "&User && Theory Manual"},
    {"mnuabout", "mnuhelp", "&Om Varnok"},
};

// A caption with a single "&" as an access key; "&&" shows one ampersand.
QString MenuText(std::string_view caption) { return FromUtf8(caption); }

// Qt shows "&&" as "&" too, so a text from the caption tables goes in with its ampersands doubled.
QString PlainMenuText(std::string_view caption) { return FromUtf8(caption).replace("&", "&&"); }

// Adds a half and cuts toward zero, as the main window always has. It differs from
// WholePixelsFromTwips below zero (-0.7 px gives 0, not -1), so the main window keeps its own.
int ToPixels(double twips, int dpi) { return static_cast<int>(PixelsFromTwips(twips, dpi) + 0.5); }

} // namespace

// Font and palette are copied, changed and set back, so that what the label has beyond weight and
// text colour stays. WindowText is the palette role in which a QLabel writes.
void ShowResultLabel(QLabel* label, const ResultLabel& r) {
    QFont font = label->font();
    font.setBold(r.bold);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToQColor(static_cast<Colour>(r.colour)));
    label->setPalette(palette);
    label->setText(FromUtf8(r.text));
}

frmMain::frmMain(GlobalParameter& g, Platform& platform, std::filesystem::path programFolder, QWidget* parent)
    : QMainWindow(parent), g_(g), platform_(platform), programFolder_(std::move(programFolder)) {
    // The separator comes from Qt's default locale, so a locale with a decimal comma gives ','.
    // toLatin1 returns 0 for a character outside Latin-1, and the point then takes its place.
    const QString point = QLocale().decimalPoint();
    decimalSeparator_ = point.isEmpty() ? '.' : point.at(0).toLatin1();
    if (decimalSeparator_ == 0) decimalSeparator_ = '.';
    layout_ = StoredMainLayout();
    CreateControls();
    CreateMenus();
    ConnectInputs();
    ConnectChoices();
    statusText_ = new QLabel(this);
    statusBar()->addWidget(statusText_, 1);
    statusBar()->setSizeGripEnabled(false);
}

frmMain::~frmMain() = default;

// Creates the widgets in table order. A parent has to precede its children there: control()
// returns null for a name not yet created, and a widget without a parent becomes a window of its
// own.
void frmMain::CreateControls() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    for (const ControlEntry& entry : MainWindowControls()) {
        QWidget* parent = entry.parent.empty() ? central : control(entry.parent);
        QWidget* w = nullptr;
        const QString caption = FromUtf8(entry.caption);
        // Each kind needs a case here, since w is used right after the switch. The class chosen
        // also decides which typed lookup, such as label() or list(), finds the control later.
        switch (entry.kind) {
        case ControlKind::Frame:
            w = new QGroupBox(caption, parent);
            break;
        case ControlKind::Panel:
            w = new QWidget(parent);
            break;
        case ControlKind::Label:
            w = new Label(caption, parent);
            break;
        case ControlKind::TextBox:
            w = new QLineEdit(parent);
            break;
        case ControlKind::List:
            w = new QComboBox(parent);
            break;
        case ControlKind::Option:
            w = new OptionButton(caption, parent);
            break;
        case ControlKind::Check:
            w = new CheckBox(caption, parent);
            break;
        case ControlKind::Button:
            w = new QPushButton(caption, parent);
            break;
        case ControlKind::PictureBox:
            w = new PictureBox(parent);
            break;
        }
        w->setObjectName(FromUtf8(entry.name));
        // Names have to be unique, as emplace keeps the first widget under a name. Qt's parent
        // tree owns the widgets and deletes them with the window.
        controls_.emplace(std::string(entry.name), w);
    }
    // The connector panel lies in front of the input column.
    control("Fra_bulldog")->raise();
    // The connection-type buttons carry a small picture of their type.
    for (int type = 1; type <= 5; ++type) {
        // A temporary state with only a connection code is enough to choose the figure, and g_
        // stays untouched. Type 1 gives the code "1.1" and goes to Cmd_type(0), type 5 gives "5.1"
        // and goes to Cmd_type(4).
        GlobalParameter sample;
        sample.ConnectionCode = std::to_string(type) + ".1";
        const Picture& picture = FigurePicture(ConnectionFigure(sample));
        QPixmap pixmap(picture.NaturalSize());
        pixmap.fill(Qt::white);
        QPainter painter(&pixmap);
        picture.Render(painter, QRectF(QPointF(0, 0), QSizeF(picture.NaturalSize())));
        // The painter has to let go of the pixmap before the icon takes it.
        painter.end();
        QPushButton* b = button("Cmd_type(" + std::to_string(type - 1) + ")");
        b->setIcon(QIcon(pixmap));
        b->setIconSize(QSize(48, 36));
    }
}

void frmMain::CreateMenus() {
    std::map<std::string, QMenu*, std::less<>> dropDowns;
    for (const MenuEntry& m : kMenus) {
        const std::string_view parent = m.menu;
        QAction* action = nullptr;
        // Only these two bar entries get a drop-down; the others act directly when clicked. A new
        // drop-down in kMenus has to be named here too, or the lookup for its entries throws.
        const bool hasEntries = std::string_view(m.name) == "mnufile" || std::string_view(m.name) == "mnuhelp";
        if (parent.empty() && hasEntries) {
            QMenu* menu = menuBar()->addMenu(MenuText(m.caption));
            dropDowns.emplace(m.name, menu);
            // The drop-down's own action is stored, so a caption set through menuEntry changes the
            // title in the bar.
            action = menu->menuAction();
        } else if (parent.empty()) {
            action = menuBar()->addAction(MenuText(m.caption));
        } else if (std::string_view(m.caption) == "-") {
            // A separator is an action as well and gets a name like the rest, which lets
            // UpdateRecentMenu turn mnurecentfile(4) into a file entry and back.
            action = dropDowns.at(std::string(parent))->addSeparator();
        } else {
            action = dropDowns.at(std::string(parent))->addAction(MenuText(m.caption));
        }
        action->setObjectName(m.name);
        menus_.emplace(m.name, action);
    }
    // The recent-file entries hold no file until the recent list fills them.
    for (int i = 1; i <= 3; ++i) menuEntry("mnurecentfile(" + std::to_string(i) + ")")->setVisible(false);
    connect(menuEntry("mnuexit"), &QAction::triggered, this, &QWidget::close);
    connect(menuEntry("mnuabout"), &QAction::triggered, this, &frmMain::ShowAbout);
    connect(menuEntry("mnuklasse"), &QAction::triggered, this, &frmMain::ShowClasses);
    // The index is captured by value, because the loop variable no longer exists when the user
    // chooses the entry.
    for (int i = 1; i <= 3; ++i)
        connect(menuEntry("mnuFileItem(" + std::to_string(i) + ")"), &QAction::triggered, this,
                [this, i] { ExecuteFileMenu(i); });
    // Entry 4 is connected although it starts as a separator; the connection serves once a fourth
    // file has made it a real entry.
    for (int i = 1; i <= 4; ++i)
        connect(menuEntry("mnurecentfile(" + std::to_string(i) + ")"), &QAction::triggered, this,
                [this, i] { OpenRecentFile(i); });
    connect(menuEntry("mmuTheory"), &QAction::triggered, this, &frmMain::OpenManual);
    connect(menuEntry("mnusetup"), &QAction::triggered, this, &frmMain::ShowSetup);
    connect(menuEntry("mnuprint"), &QAction::triggered, this, &frmMain::mnuprint_Click);
}

// Null for an unknown name. ApplyCaption relies on that to pass over names that no control has.
QWidget* frmMain::control(std::string_view name) const {
    const auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
}
// These lookups give null both for an unknown name and for a control of another class. Callers
// such as ApplyPresentation use the pointer at once, so a name has to match its kind in the
// control table.
QLabel* frmMain::label(std::string_view name) const { return qobject_cast<QLabel*>(control(name)); }
QLineEdit* frmMain::textBox(std::string_view name) const { return qobject_cast<QLineEdit*>(control(name)); }
QComboBox* frmMain::list(std::string_view name) const { return qobject_cast<QComboBox*>(control(name)); }
QRadioButton* frmMain::option(std::string_view name) const { return qobject_cast<QRadioButton*>(control(name)); }
QCheckBox* frmMain::check(std::string_view name) const { return qobject_cast<QCheckBox*>(control(name)); }
QPushButton* frmMain::button(std::string_view name) const { return qobject_cast<QPushButton*>(control(name)); }
QGroupBox* frmMain::frame(std::string_view name) const { return qobject_cast<QGroupBox*>(control(name)); }
PictureBox* frmMain::pictureBox(std::string_view name) const { return qobject_cast<PictureBox*>(control(name)); }
// Null for a name that is no menu entry, which is how ApplyCaption tells menu names from control
// names.
QAction* frmMain::menuEntry(std::string_view name) const {
    const auto it = menus_.find(name);
    return it == menus_.end() ? nullptr : it->second;
}

QString frmMain::notValidText() const { return statusText_->text(); }

// Goes from files to state to controls, and then makes one run. The order matters: the list
// fillers read the tables and indexes the earlier steps leave in g_, and the layout reads the
// window size set first.
void frmMain::Load() {
    g_.AboutLabelColour = static_cast<std::int32_t>(RGB(0, 85, 152));
    const int dpiX = platform_.screen.LogicalDpiX();
    const int dpiY = platform_.screen.LogicalDpiY();
    // A window already on screen keeps the size it has. WritefrmInput1 reads width() and height()
    // further down, so the size has to be settled here.
    if (!isVisible()) {
        // The outer size; the frame and title bar are the desktop's, so the client area takes it.
        resize(ToPixels(StartWindowWidthTwips(dpiX), dpiX), ToPixels(StartWindowHeightTwips(dpiY), dpiY));
    }
    g_.AppPath = programFolder_.string();
    g_.LanguageCode = "Nor";
    // Stays set while the controls are filled and through the explicit run at the end; only then
    // is it cleared.
    g_.SuppressRecalc = kTrue;

    GetRecentFiles(platform_.settings, recent_);
    UpdateRecentMenu();
    ReadSetupFile(g_, programFolder_);
    CopySetupRecordToWorking(g_);
    ReadMaterialTable(g_, programFolder_);
    ReadProfileTable(g_, programFolder_, decimalSeparator_);
    SetStartValues(g_);
    // The lists that WritefrmInput2 and WritefrmCboBulldog fill are still empty, and an empty
    // QComboBox accepts no index. Those calls below therefore select the indexes from g_ again,
    // once the entries exist.
    ApplyInputsToControls();

    WritefrmCboBulldog();
    WritefrmCboMatProf();
    WritefrmInput1();
    WritefrmInput2();

    // UpdateCaption puts the project file's name after this prefix, so a name "beam" gives the
    // title "Varnok: beam".
    g_.TitlePrefix = std::string(kProductName) + ": ";
    UpdateCaption();
    show();
    // The scale has to be in place before Recalculate, which draws into these boxes.
    for (const char* box : {"Pic_forbindelse", "Pic_av_bolter_dif", "Pic_av_bulldog_dif"})
        SetScale(*pictureBox(box), 0, 100, 100, 0);
    // Comes before the run, so where both a caption table and the presentation set a text, the
    // presentation's text is the one that stays.
    SetCaptionsInLanguage();
    Recalculate();
    g_.SuppressRecalc = kFalse;
}

void frmMain::UpdateCaption() { setWindowTitle(FromUtf8(g_.TitlePrefix + g_.ProjectFileName)); }

bool frmMain::event(QEvent* event) {
    // The base class handles the event first, so the focus changes below start from a window Qt
    // has already brought up to date.
    const bool handled = QMainWindow::event(event);
    // The activation at start and on coming back from a window of the program; coming back from
    // another program leaves the caret where the user had it.
    if (event->type() == QEvent::WindowDeactivate)
        leftForOwnWindow_ = QApplication::activeWindow() != nullptr;
    // When a window is deactivated, activeWindow() already names its successor: one of this
    // program's windows, or null when another program takes over. The flag keeps that answer until
    // the window is active again.
    if (event->type() == QEvent::WindowActivate && leftForOwnWindow_) Activate();
    return handled;
}

// Puts the caret in the project-name box with its text selected, so that typing replaces it. It
// gives up before moving anything if a box holds a refused value or refuses the value now in it.
void frmMain::Activate() {
    // A refused value keeps the focus in its box until it is mended, whatever window closed.
    if (inputs_->HoldingBox()) return;
    QLineEdit* box = textBox("txtprosjekt");
    // A box typed into before the modal window came up is left now, before the caret moves on,
    // so that it shows no value the state does not hold; a refusal keeps the caret in it.
    if (focusWidget() != box && !CommitTypedValue()) return;
    // In a window that is not active, setFocus only notes the box for later, so hasFocus is asked
    // again below rather than assumed.
    if (!box->hasFocus()) box->setFocus(Qt::OtherFocusReason);
    // A box that kept the focus behind the modal window gets no new focus, so it is marked here.
    if (box->hasFocus()) {
        InputBoxes::SetGreen(*box, true);
        box->selectAll();
    }
}

// The inputs' own controls, as the start values or an opened project left the state; the lists'
// entries come from WritefrmCboBulldog, WritefrmCboMatProf and WritefrmInput2.
void frmMain::ApplyInputsToControls() {
    // The connector panels' visibility comes with the presentation of the run that follows.
    option(g_.UseConnectors == kTrue ? "Opt_bolt_bulldog(1)" : "Opt_bolt_bulldog(0)")->setChecked(true);
    // Signals are blocked so that an index taken from the state does not come back as a choice by
    // the user. Comb_bolt_avstand is not among these lists, because ApplyPresentation sets it
    // after each run.
    const std::pair<const char*, int> lists[] = {
        {"Comb_bolter", g_.BoltSizeIndex}, {"Comb_bulldog", g_.ConnectorIndex}, {"Comb_ant_bolt", g_.BoltCountIndex}};
    for (const auto& [name, index] : lists) {
        const QSignalBlocker block(list(name));
        list(name)->setCurrentIndex(index);
    }
    // Exactly one of the two frames is enabled. The size boxes are written here only for sizes of
    // the user's own; otherwise they change when a presentation carries sizeBoxes.
    const bool standard = g_.StandardSections == kTrue;
    option(standard ? "Opt_stand" : "Opt_valg")->setChecked(true);
    frame("Fra_standard")->setEnabled(standard);
    frame("Fra_valgfri")->setEnabled(!standard);
    if (!standard) {
        const std::pair<const char*, float> sizes[] = {
            {"Txt_b1", g_.b1}, {"Txt_h1", g_.h1}, {"Txt_b2", g_.b2}, {"Txt_h2", g_.h2}};
        for (const auto& [name, value] : sizes) textBox(name)->setText(FromUtf8(FormatMask(value, "0.0", decimalSeparator_)));
    }
    // The sign of LoadP holds the choice and the box shows only the size: -12.5 checks Opt_strekk
    // and writes 12.5 with the window's separator. Zero is not below zero, so it checks Opt_trykk.
    option(g_.LoadP < 0 ? "Opt_strekk" : "Opt_trykk")->setChecked(true);
    option("Opt_strekk")->setEnabled(true);
    textBox("Txt_last")->setText(FromUtf8(FormatMask(std::fabs(g_.LoadP), "0.0", decimalSeparator_)));
    textBox("Txt_alp")->setText(FromUtf8(FormatMask(g_.Alpha, "0.0", decimalSeparator_)));
    for (int i = 0; i < 5; ++i) {
        QPushButton* b = button("Cmd_type(" + std::to_string(i) + ")");
        b->setCheckable(true);
        // ConnectionType counts from 1 and the buttons from 0, so type 3 leaves Cmd_type(2)
        // pressed and the other four released.
        b->setChecked(g_.ConnectionType == i + 1);
    }
    option(g_.Member1Double == kTrue ? "Opt_dob_1" : "Opt_enk_1")->setChecked(true);
    option(g_.Member2Double == kTrue ? "Opt_dob_2" : "Opt_enk_2")->setChecked(true);
    // The other member's doubled option is disabled exactly when one member is doubled.
    option("Opt_dob_2")->setEnabled(g_.Member1Double != kTrue);
    option("Opt_dob_1")->setEnabled(g_.Member2Double != kTrue);
    const bool manual = g_.ManualHeOn == kTrue;
    check("Check_man")->setChecked(manual);
    textBox("Txt_man_he")->setEnabled(manual);
    label("Lbl_man_he")->setEnabled(manual);
    if (manual) textBox("Txt_man_he")->setText(FromUtf8(FormatMask(g_.ManualHe, "0", decimalSeparator_)));
    // Only a class window that already exists is refreshed; opening a project does not create one.
    if (classWindow_) classWindow_->Activate();
}

// Starts from a hidden list each time and shows only what RecentFilesMenuItems returns. With two
// files that is the upper separator, entries 1 and 2, and entry 4 as the lower separator; entry 3
// stays hidden.
void frmMain::UpdateRecentMenu() {
    for (int i = 1; i <= 4; ++i) menuEntry("mnurecentfile(" + std::to_string(i) + ")")->setVisible(false);
    QAction* last = menuEntry("mnurecentfile(4)");
    // Entry 4 may have been a file at the last call, so it is made a separator again first. With
    // four files the loop then clears that mark and gives it a caption.
    last->setSeparator(true);
    last->setVisible(true);
    for (const RecentMenuItem& item : RecentFilesMenuItems(recent_)) {
        QAction* a = menuEntry("mnurecentfile(" + std::to_string(item.index) + ")");
        a->setSeparator(item.separator);
        // A path's "&" is no access key.
        if (!item.separator) a->setText(FromUtf8(item.caption).replace("&", "&&"));
        a->setVisible(true);
    }
}

// The project and identity texts are read from their boxes, the rest from g_. The save commands
// call CommitTypedValue first, so that g_ holds the number last typed.
InputRecord frmMain::CurrentInputRecord() const {
    InputRecord record;
    FillInputRecord(g_, ToUtf8(textBox("txtprosjekt")->text()), ToUtf8(textBox("txtid")->text()), record);
    return record;
}

void frmMain::AfterOpen(ProjectReadResult result) {
    // On failure the controls, the caption and hasFileName_ stay as they were. A result without a
    // message ends quietly.
    if (result != ProjectReadResult::Ok) {
        const std::string_view message = ProjectReadMessage(result);
        if (!message.empty()) platform_.messageBoxes.ShowMessage(std::string(message), std::nullopt, true);
        return;
    }
    // From now on Save writes to this file without asking for a name.
    hasFileName_ = true;
    // The state is the file's; the controls follow it while the guarded handlers stand still.
    WritefrmCboMatProf();
    // Refills Comb_bulldog as well, which drops its selection, so it comes before the step that
    // selects the indexes.
    ApplyLanguage();
    ApplyInputsToControls();
    UpdateCaption();
    UpdateRecentMenu();
    // The run is more than a calculation here: the project and identity boxes get their texts only
    // through ApplyPresentation.
    Recalculate();
}

void frmMain::ShowProjectSaveFailure() {
    platform_.messageBoxes.ShowMessage(
        std::string(InLanguage(EnglishElseNorwegian(g_.LanguageCode),
                               {" Prosjektfilen kunne ikke lagres ", " The project file could not be saved "})),
        std::nullopt, true);
}

// Choosing a menu entry does not by itself end the editing of a text box, so the commands call
// this first. False means the box refused its value, and the caller then stops without doing
// anything.
bool frmMain::CommitTypedValue() { return inputs_->CommitEditing(focusWidget()); }

// The index is that of mnuFileItem: 1 opens, 2 saves, 3 saves under a new name. Any other index
// does nothing beyond committing the typed value.
void frmMain::ExecuteFileMenu(int index) {
    constexpr const char* kCancelled = "Cancel were pressed";
    if (!CommitTypedValue()) return;
    if (index == 1) {
        FileDialogOptions options;
        options.filter = std::string(kProjectFilePattern);
        options.initialName = std::string(kProjectFilePattern);
        options.fileMustExist = true;
        const FileChoice path = platform_.fileDialogs.OpenFile(options);
        if (!path) {
            platform_.messageBoxes.ShowMessage(kCancelled, std::nullopt, false);
            return;
        }
        AfterOpen(OpenProjectFile(g_, platform_.settings, recent_, *path));
        return;
    }
    // Save before the connection has a file name of its own asks for one, as Save as does.
    if (index == 2 && hasFileName_) {
        if (!SaveProjectFile(g_, CurrentInputRecord())) ShowProjectSaveFailure();
        return;
    }
    // Index 2 arrives here only while there is no file name yet; the first successful save sets
    // hasFileName_, and later saves take the short way above.
    if (index == 2 || index == 3) {
        FileDialogOptions options;
        options.filter = std::string(kProjectFilePattern);
        options.initialName = g_.ProjectFileName;
        options.defaultExtension = std::string(kProjectFileExtension);
        options.overwritePrompt = true;
        const FileChoice path = platform_.fileDialogs.SaveFile(options);
        if (!path) {
            platform_.messageBoxes.ShowMessage(kCancelled, std::nullopt, false);
            return;
        }
        if (!SaveProjectAs(g_, platform_.settings, recent_, CurrentInputRecord(),
                           WithDefaultExtension(*path, std::string(kProjectFileExtension)))) {
            ShowProjectSaveFailure();
            return;
        }
        // Reached only after a successful save, so a failed one does not make Save write without
        // asking next time.
        hasFileName_ = true;
        UpdateCaption();
        UpdateRecentMenu();
    }
}

void frmMain::OpenRecentFile(int index) {
    if (!CommitTypedValue()) return;
    // The qualifier is needed because the member function of the same name hides the free one.
    // Without a result there was nothing to open, and the window stays as it is.
    const std::optional<ProjectReadResult> result = varnok::OpenRecentFile(g_, platform_.settings, recent_, index);
    if (result) AfterOpen(*result);
}

void frmMain::OpenManual() {
    // Nothing is shown when the manual is missing or nothing opens it.
    const std::filesystem::path manual = PathFromUtf8(g_.AppPath) / "Documentation" / "Varnok User & Theory Manual.pdf";
    // With the error code, exists() reports a failed lookup as false instead of throwing.
    std::error_code ec;
    if (std::filesystem::exists(manual, ec)) platform_.shell.OpenDocument(manual.string());
}

void frmMain::mnuprint_Click() {
    if (!CommitTypedValue()) return;
    // The report shows the results of the last run; the presentation of a run that stopped,
    // which left none to print, disables the entry, also for a call from code.
    if (!menuEntry("mnuprint")->isEnabled()) return;
    // A null surface means the user cancelled; nothing has been started then, so there is nothing
    // to abort.
    PageSurface* printer = platform_.printDialog.ChoosePrinter();
    if (!printer) {
        platform_.messageBoxes.ShowMessage("User pressed the Cancel button", "", true);
        return;
    }
    try {
        PrintReport(*printer, g_, platform_.clock, decimalSeparator_);
        // The command ends the job once more, as a printer that left it open would need; the
        // report has ended it already, so this finds nothing open and prints nothing.
        printer->EndDoc();
    } catch (const std::exception&) {
        // A printer failure, or any other one while the pages are drawn: nothing of the report
        // reaches the printer, and the window stays as it was.
        printer->Abort();
        platform_.messageBoxes.ShowMessage(
            std::string(InLanguage(EnglishElseNorwegian(g_.LanguageCode), {" Utskriften mislyktes ", " Printing failed "})),
            "", true);
    }
}

// QComboBox reports an index change when it is cleared and again when the first entry arrives. The
// blocker keeps both from passing as the user's choice, and the index from the state is selected
// at the end.
void frmMain::WritefrmCboBulldog() {
    QComboBox* c = list("Comb_bulldog");
    const QSignalBlocker block(c);
    c->clear();
    const QString prefix = FromUtf8(InLanguage(EnglishElseNorwegian(g_.LanguageCode), {"Tosidig ", "Double-sided "}));
    for (std::string_view size : kConnectorSizes)
        c->addItem(prefix + FromUtf8(size));
    c->setCurrentIndex(g_.ConnectorIndex);
}

// Both profile lists show the same table up to Profile1Last, which is an index and not a count: 3
// gives four entries, -1 gives none. The second limit keeps the loop inside the table.
void frmMain::WritefrmCboMatProf() {
    for (const char* name : {"cboProf1", "cboProf2"}) {
        QComboBox* c = list(name);
        const QSignalBlocker block(c);
        c->clear();
        for (int i = 0; i <= g_.Profile1Last && i <= kProfileTableLast; ++i) c->addItem(FromUtf8(g_.ProfileTable[i].Id));
    }
    {
        const QSignalBlocker b1(list("cboProf1")), b2(list("cboProf2"));
        list("cboProf1")->setCurrentIndex(g_.Profile1Index);
        list("cboProf2")->setCurrentIndex(g_.Profile2Index);
    }
    QComboBox* m = list("cboMat");
    const QSignalBlocker block(m);
    m->clear();
    for (int i = 0; i <= g_.MaterialLast && i <= kMaterialTableLast; ++i) m->addItem(FromUtf8(g_.MaterialTable[i].Id));
    m->setCurrentIndex(g_.MaterialIndex);
}

void frmMain::WritefrmInput2() {
    const auto fill = [](QComboBox* c, const QStringList& items, int index) {
        const QSignalBlocker block(c);
        c->clear();
        c->addItems(items);
        c->setCurrentIndex(index);
    };
    QStringList bolts, counts, spacings;
    for (std::string_view b : kBoltDesignations)
        bolts << FromUtf8(b);
    // BoltCountIndex is a position in this list and not a number of bolts: index 3 is 4 bolts, but
    // index 4 is 6.
    for (const char* n : kBoltCounts) counts << n;
    // Index 0 is "5d", so the factor shown is the index plus 5.
    for (int i = 0; i <= kSpacingIndexLast; ++i)
        spacings << QString::number(5 + i) + "d";
    fill(list("Comb_bolter"), bolts, g_.BoltSizeIndex);
    fill(list("Comb_ant_bolt"), counts, g_.BoltCountIndex);
    fill(list("Comb_bolt_avstand"), spacings, g_.SpacingIndex);
}

// Positions are worked out in twips, 1440 to the inch, and turned into pixels only in ApplyLayout.
// At 96 dpi a width of 800 pixels is 12000 twips. Both layout steps change layout_ in place, the
// second starting from what the first has placed.
void frmMain::WritefrmInput1() {
    const int dpiX = platform_.screen.LogicalDpiX();
    const int dpiY = platform_.screen.LogicalDpiY();
    // The layout works in the window's outer size; here the client area stands for it.
    const double W = TwipsFromPixels(width(), dpiX);
    const double H = TwipsFromPixels(height(), dpiY);
    PlaceMainWindowControls(layout_, W, H);
    GrowIntoFreeRoom(layout_, W, H);
    ApplyLayout();
}

void frmMain::ApplyLayout() {
    const int dpiX = platform_.screen.LogicalDpiX();
    const int dpiY = platform_.screen.LogicalDpiY();
    for (const ControlEntry& entry : MainWindowControls()) {
        // Throws when a control in the table has no place in the layout, so a new control needs an
        // entry in both.
        const TwipsRect& r = layout_.at(std::string(entry.name));
        QWidget* w = control(entry.name);
        // Each value is rounded on its own: at 96 dpi 112 twips (7.47 pixels) become 7 and 113
        // twips (7.53) become 8. The position counts from the parent's corner, not the window's.
        w->setGeometry(ToPixels(r.Left, dpiX), ToPixels(r.Top, dpiY), ToPixels(r.Width, dpiX), ToPixels(r.Height, dpiY));
        // A box lower than its font (the project-name box is 1.5 % of the column high) keeps its
        // place and size and writes its text to fit.
        if (auto* box = qobject_cast<QLineEdit*>(w); box && w->height() < 13) {
            QFont font = box->font();
            // One pixel less than the box but at least 8: a box 12 high gets 11, a box 7 high gets
            // 8.
            font.setPixelSize(std::max(8, w->height() - 1));
            box->setFont(font);
            box->setTextMargins(0, -2, 0, -2);
            box->setStyleSheet("QLineEdit { padding: 0px; }");
        }
    }
}

// The free function of the same name walks the captions and calls ApplyCaption for them; without
// the qualifier this method would find itself.
void frmMain::SetCaptionsEng() {
    varnok::SetCaptionsEng(g_, std::bind_front(&frmMain::ApplyCaption, this));
}

void frmMain::SetCaptionsNor() {
    varnok::SetCaptionsNor(g_, std::bind_front(&frmMain::ApplyCaption, this));
}

// Everything that is not English gets the Norwegian captions.
void frmMain::SetCaptionsInLanguage() {
    if (EnglishElseNorwegian(g_.LanguageCode) == Language::English)
        SetCaptionsEng();
    else
        SetCaptionsNor();
}

void frmMain::ApplyLanguage() {
    SetCaptionsInLanguage();
    WritefrmCboBulldog();
}

// Sends one caption to its place: the class window, a menu entry or a control, tried in that
// order. Menu texts have their ampersands doubled, while the other texts go in as they are.
void frmMain::ApplyCaption(CaptionWindow window, std::string_view name, std::string_view text) {
    if (window == CaptionWindow::ClassChoice) {
        ClassWindow().SetCaption(name, text);
        return;
    }
    if (QAction* a = menuEntry(name)) {
        a->setText(PlainMenuText(text));
        return;
    }
    QWidget* w = control(name);
    const QString caption = FromUtf8(text);
    // The cast of a null pointer gives null, so a name known to neither map falls through without
    // effect. QAbstractButton covers push buttons, options and check boxes alike.
    if (auto* f = qobject_cast<QGroupBox*>(w))
        f->setTitle(caption);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(caption);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(caption);
}

RunResult frmMain::Recalculate() {
    // Stored before the presentation is applied, because the spacing tables drawn during that step
    // read lastRun_. SpacingTablesFilled answers from it too.
    lastRun_ = CalculateConnection(g_);
    ApplyPresentation(PresentMainWindow(g_, lastRun_, decimalSeparator_));
    return lastRun_;
}

// Copies one run's outcome to the controls. Optional values that are absent leave their boxes as
// they are, so that a number typed by the user is not overwritten.
void frmMain::ApplyPresentation(const MainWindowPresentation& p) {
    textBox("txtprosjekt")->setText(FromUtf8(p.txtprosjekt));
    textBox("txtid")->setText(FromUtf8(p.txtid));
    frame("Fra_klasse")->setTitle(FromUtf8(p.Fra_klasse));
    // The pairs point at the strings inside p, which lives until this method returns.
    const std::pair<const char*, const std::string*> texts[] = {
        {"Lbl_lastvar_1", &p.Lbl_lastvar_1},
        {"Lbl_lastvar_2", &p.Lbl_lastvar_2},
        {"Lbl_klima_2", &p.Lbl_klima_2},
        {"Lbl_kmod2", &p.Lbl_kmod2},
        {"Lbl_skive_diameter2", &p.Lbl_skive_diameter2},
        {"Lbl_skive_tykk2", &p.Lbl_skive_tykk2},
        {"lbl_densitet2", &p.lbl_densitet2},
        {"Lbl_fc90k2", &p.Lbl_fc90k2},
        {"lbl_gm", &p.lbl_gm},
        {"Lbl_bulldog2", &p.Lbl_bulldog2},
        {"Lbl_2_nef_max", &p.Lbl_2_nef_max},
        {"Lbl_tot_eff_bulldog_2", &p.Lbl_tot_eff_bulldog_2},
        {"Lbl_bolt_kap2", &p.Lbl_bolt_kap2},
        {"Lbl_bulldog_kap2", &p.Lbl_bulldog_kap2},
        {"Lbl_last_kontroll", &p.Lbl_last_kontroll},
        {"Lbl_Rd_kontroll", &p.Lbl_Rd_kontroll},
        {"Lbl_Rd_bulldog_kontroll", &p.Lbl_Rd_bulldog_kontroll},
    };
    for (const auto& [name, text] : texts) label(name)->setText(FromUtf8(*text));
    if (p.sizeBoxes) {
        const char* boxes[] = {"Txt_b1", "Txt_h1", "Txt_b2", "Txt_h2"};
        for (int i = 0; i < 4; ++i) textBox(boxes[i])->setText(FromUtf8((*p.sizeBoxes)[i]));
    }
    button("Cmd_boltetype(0)")->setEnabled(p.Cmd_boltetype_enabled);
    button("Cmd_boltetype(1)")->setEnabled(p.Cmd_boltetype_enabled);
    for (const char* name : {"Fra_av_bulldog", "Fra_bulldog", "Lbl_bulldog_kap1", "Lbl_bulldog_kap2", "Lbl_pluss",
                             "Lbl_Rd_bulldog_kontroll"})
        control(name)->setVisible(p.connectorControlsVisible);
    {
        // The index comes from the run, so its change must not be reported as a new choice.
        const QSignalBlocker block(list("Comb_bolt_avstand"));
        list("Comb_bolt_avstand")->setCurrentIndex(p.Comb_bolt_avstand_index);
    }
    label("lbl_txt_avstand")->setVisible(p.spacingChoiceVisible);
    list("Comb_bolt_avstand")->setVisible(p.spacingChoiceVisible);
    label("Lbl_tot_eff_bulldog_1")->setVisible(p.Lbl_tot_eff_bulldog_visible);
    label("Lbl_tot_eff_bulldog_2")->setVisible(p.Lbl_tot_eff_bulldog_visible);
    textBox("Txt_alp")->setEnabled(p.Txt_alp_enabled);
    if (p.Txt_man_he) textBox("Txt_man_he")->setText(FromUtf8(*p.Txt_man_he));
    ShowResultLabel(label("Lbl_tverr_2"), p.Lbl_tverr_2);
    ShowResultLabel(label("Lbl_uf"), p.Lbl_uf);
    button("Cmd_detail")->setEnabled(p.Cmd_detail_enabled);
    // mnuprint_Click checks this state itself before it prints.
    menuEntry("mnuprint")->setEnabled(p.mnuprint_enabled);
    {
        QComboBox* c = list("Comb_bulldog");
        QPalette palette = c->palette();
        // Which role colours a combo box depends on the style, so both get the colour.
        palette.setColor(QPalette::Base, ToQColor(static_cast<Colour>(p.Comb_bulldog_colour)));
        palette.setColor(QPalette::Button, ToQColor(static_cast<Colour>(p.Comb_bulldog_colour)));
        c->setPalette(palette);
    }
    ShowFigures(p);
    // An empty reason clears the one left by an earlier run.
    statusText_->setText(FromUtf8(p.notValidReason));
    QPalette palette = statusText_->palette();
    palette.setColor(QPalette::WindowText, ToQColor(kRed));
    statusText_->setPalette(palette);
    // Shown last, so that the window behind the message already has the new results.
    if (!p.message.empty()) platform_.messageBoxes.ShowMessage(p.message, std::nullopt, false);
}

// The connection figure stays when the run did not update it, but the spacing tables are either
// redrawn or cleared.
void frmMain::ShowFigures(const MainWindowPresentation& p) {
    if (p.connectionFigureUpdated) ShowConnectionFigure();
    if (p.spacingFilled) {
        ShowSpacingFigure();
    } else {
        // A run that stopped before the spacing rules leaves no table beside the new inputs.
        pictureBox("Pic_av_bolter_dif")->Cls();
        pictureBox("Pic_av_bulldog_dif")->Cls();
    }
}

void frmMain::ShowPicture(const char* box, const FigureKey& key) {
    PictureBox* target = pictureBox(box);
    const Picture& picture = FigurePicture(key);
    target->SetPicture(picture);
    // A box that would cut its figure off takes the figure's size.
    const QSize natural = picture.NaturalSize();
    // Width and height are compared separately: a box of 200 by 100 with a frame of 1 and a figure
    // of 180 by 120 becomes 200 by 122. The box only grows here, so a smaller figure later leaves
    // it large.
    const QSize size = target->size().expandedTo(natural + QSize(2 * target->frameWidth(), 2 * target->frameWidth()));
    if (size != target->size()) target->resize(size);
}

void frmMain::ShowConnectionFigure() {
    if (const std::optional<FigureKey> key = ConnectionFigure(g_)) ShowPicture("Pic_forbindelse", *key);
}

// Both boxes show the same figure. Without a key they keep their pictures, but the tables are
// still drawn.
void frmMain::ShowSpacingFigure() {
    if (const std::optional<FigureKey> key = SpacingFigure(g_)) {
        ShowPicture("Pic_av_bolter", *key);
        ShowPicture("Pic_av_bulldog", *key);
    }
    DrawSpacingTables(*pictureBox("Pic_av_bolter_dif"), *pictureBox("Pic_av_bulldog_dif"));
}

// Draws the last run's tables on whatever surfaces the caller gives, not only on the window's own
// boxes. Calculating again changes what it draws.
void frmMain::DrawSpacingTables(DrawingSurface& bolts, DrawingSurface& connectors) const {
    WriteSpacingTables(g_, lastRun_.layoutIndex, bolts, connectors, decimalSeparator_);
}

bool frmMain::SpacingTablesFilled() const {
    return SpacingRulesRan(lastRun_);
}

// exec() returns when the window closes, so the dialog can live on the stack and is gone before
// its parent. The main window then becomes active again, which leads event() to call Activate.
void frmMain::ShowAbout() {
    frmAbout about(g_, platform_, this);
    about.exec();
}

} // namespace varnok
