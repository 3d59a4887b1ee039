#pragma once
// The main window: the inputs of the connection at the left, the results, figures and spacing
// tables at the right. It never computes: it hands inputs to the model, runs the recalculation
// and applies the presentation that the model derives from the state.

#include "Calculate.h"
#include "ClassAndSetupWindows.h"
#include "GlobalParameter.h"
#include "MainLayout.h"
#include "Presentation.h"
#include "ProjectFile.h"
#include "RecentFiles.h"

#include <QMainWindow>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace varnok {

struct Platform;
class DrawingSurface;
class PictureBox;
class InputBoxes;
struct FigureKey;
enum class CaptionWindow;

// A result label's text, weight and colour.
void ShowResultLabel(QLabel* label, const ResultLabel& result);

class frmMain : public QMainWindow, public ClassAndSetupHost {
    Q_OBJECT
public:
    // programFolder is the folder of the program file, where its tables and setup file lie.
    frmMain(GlobalParameter& g, Platform& platform, std::filesystem::path programFolder,
            QWidget* parent = nullptr);
    ~frmMain() override;

    // The start-up sequence: tables, setup, start values, lists, layout, captions, first run.
    void Load();
    // Each time the window becomes the active one of the program (at start and after every
    // modal window): the focus into the project name, green with its whole text selected.
    void Activate();

    // The window's public methods.
    void WritefrmCboBulldog();
    void WritefrmCboMatProf();
    void WritefrmInput1();
    void WritefrmInput2();
    void SetCaptionsEng();
    void SetCaptionsNor();
    // SetCaptionsEng for "Eng", else SetCaptionsNor.
    void SetCaptionsInLanguage();
    // The captions in the state's language (SetCaptionsInLanguage), then the connector list
    // written again in it: after an opened file or a change of language.
    void ApplyLanguage() override;

    // One recalculation and the presentation of its outcome.
    RunResult Recalculate() override;

    // Controls by the names the program gives them ("Txt_b1", "Cmd_type(2)", "mnuprint").
    QWidget* control(std::string_view name) const;
    QLabel* label(std::string_view name) const;
    QLineEdit* textBox(std::string_view name) const;
    QComboBox* list(std::string_view name) const;
    QRadioButton* option(std::string_view name) const;
    QCheckBox* check(std::string_view name) const;
    QPushButton* button(std::string_view name) const;
    QGroupBox* frame(std::string_view name) const;
    PictureBox* pictureBox(std::string_view name) const;
    QAction* menuEntry(std::string_view name) const;

    // The geometry the layout gave the controls, in twips.
    const MainLayout& layoutTwips() const { return layout_; }
    // The text shown when the last run was not valid (empty otherwise).
    QString notValidText() const;
    const RunResult& lastRun() const { return lastRun_; }
    char decimalSeparator() const override { return decimalSeparator_; }
    int dpiX() const override;
    int dpiY() const override;
    QWidget& HostWindow() override { return *this; }
    void ChooseConnector(int index) override;

    // The click handling of the choice controls. Code that sets a control and wants the effect
    // of a user's click calls these; the guarded ones do nothing while SuppressRecalc is True.
    void Check_man_Click();
    void Cmd_boltetype_Click(int index);
    void Cmd_type_Click(int index);
    void Comb_ant_bolt_Click();
    void Comb_bolt_avstand_Click();
    void Comb_bolter_Click();
    void Comb_bulldog_Click();
    void cboProf1_Click();
    void cboProf2_Click();
    void cboMat_Click();
    void Opt_bolt_bulldog_Click(int index);
    void Opt_enk_1_Click();
    void Opt_dob_1_Click();
    void Opt_enk_2_Click();
    void Opt_dob_2_Click();
    void Opt_stand_Click();
    void Opt_valg_Click();
    void Opt_trykk_Click();
    void Opt_strekk_Click();

    // The figures of the connection type and the bolt pattern, and the spacing tables.
    void ShowConnectionFigure();
    void ShowSpacingFigure();
    // Both spacing tables of the last run, drawn onto the given surfaces as the window draws them
    // onto its own boxes. They show that run's spacing only when SpacingTablesFilled: a run that
    // stopped before the spacing rules leaves the window's boxes empty.
    void DrawSpacingTables(DrawingSurface& bolts, DrawingSurface& connectors) const;
    bool SpacingTablesFilled() const;

    // The class-choice window, created hidden when first needed; destroyed when it is closed.
    Frm_tarvik_fak_klass& ClassWindow();
    bool HasClassWindow() const { return classWindow_ != nullptr; }
    void ShowClasses();
    // An explanation window, modal; opener is the window whose button opens it.
    void ShowExplanation(ExplanationForm form, QWidget* opener) override;
    // The material-factor explanation. No control or menu offers it.
    void ShowMaterialFactorForm();
    void ShowSetup();

    // The File menu: 1 Open, 2 Save, 3 Save as; a recent-file entry 1 to 4; the manual.
    void ExecuteFileMenu(int index);
    void OpenRecentFile(int index);
    void OpenManual();
    const RecentFiles& recentFiles() const { return recent_; }

    // The Print command: the print dialog, the report on the chosen printer, and back to the
    // window with a message when the dialog was cancelled or the printer failed.
    void mnuprint_Click();

protected:
    bool event(QEvent* event) override;

private:
    void CreateControls();
    void CreateMenus();
    void ApplyLayout();
    void ApplyInputsToControls();
    void ApplyPresentation(const MainWindowPresentation& p);
    void ApplyCaption(CaptionWindow window, std::string_view control, std::string_view text);
    void UpdateCaption();
    void ShowAbout();
    void ShowFigures(const MainWindowPresentation& p);
    void ShowPicture(const char* box, const FigureKey& key);
    void ConnectInputs();
    void ConnectChoices();
    void SetMemberCaptions();
    void SetMemberChoice(int member, bool doubled);
    void StoreListChoice(const char* name, std::int16_t GlobalParameter::*index, bool resetSpacing);
    void UpdateRecentMenu();
    void AfterOpen(ProjectReadResult result);
    void ShowProjectSaveFailure();
    InputRecord CurrentInputRecord() const;
    // A menu opens with a popup focus change and a modal window with an activation change, and
    // neither leaves the box being edited; so every command that reads or replaces the
    // connection, or opens a window over it, first leaves that box as a focus change would.
    // False when its value was refused: the message is shown and the command does not run.
    bool CommitTypedValue();

    GlobalParameter& g_;
    Platform& platform_;
    std::filesystem::path programFolder_;
    char decimalSeparator_ = '.';
    std::map<std::string, QWidget*, std::less<>> controls_;
    std::map<std::string, QAction*, std::less<>> menus_;
    MainLayout layout_;
    RunResult lastRun_;
    QLabel* statusText_ = nullptr;
    InputBoxes* inputs_ = nullptr;
    Frm_tarvik_fak_klass* classWindow_ = nullptr;
    RecentFiles recent_;
    bool hasFileName_ = false; // a file has been opened or saved under a name
    bool leftForOwnWindow_ = true; // the last deactivation gave way to a window of the program
};

} // namespace varnok
