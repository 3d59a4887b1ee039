#pragma once
// The class-choice window and the setup window, which the main window opens modally. They reach
// the main window only through ClassAndSetupHost, so that this header knows nothing of it.

#include "Calculate.h"

#include <QDialog>

#include <array>
#include <functional>
#include <string_view>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace varnok {

struct GlobalParameter;
struct Platform;
class InputBoxes;
enum class ExplanationForm : int;

// What the two windows need of the main window they open over.
class ClassAndSetupHost {
public:
    // The window they open over, as their parent and the measure of their size.
    virtual QWidget& HostWindow() = 0;
    virtual int dpiX() const = 0;
    virtual int dpiY() const = 0;
    virtual char decimalSeparator() const = 0;
    // One recalculation, with its outcome shown in the main window.
    virtual RunResult Recalculate() = 0;
    virtual void ShowExplanation(ExplanationForm form, QWidget* opener) = 0;
    // The main window's captions and connector list in the state's language.
    virtual void ApplyLanguage() = 0;
    // The connector of the list's entry `index`, as if the user had picked it.
    virtual void ChooseConnector(int index) = 0;

protected:
    ~ClassAndSetupHost() = default;
};

// Frm_tarvik_fak_klass: the load-duration class and the service class; each choice takes effect
// at once with a recalculation.
class Frm_tarvik_fak_klass : public QDialog {
    Q_OBJECT
public:
    Frm_tarvik_fak_klass(GlobalParameter& g, ClassAndSetupHost& main);

    QRadioButton* Opt_Lastvarighet(int i) const { return lastvar_[i]; }
    QRadioButton* Opt_klimaklasse(int i) const { return klima_[i]; }
    QGroupBox* Fra_lastvar() const { return fraLastvar_; }
    QGroupBox* Fra_klimaklasse() const { return fraKlima_; }
    QPushButton* Cmd_lastvar() const { return cmdLastvar_; }
    QPushButton* Cmd_klima() const { return cmdKlima_; }
    QPushButton* Cmd_ok() const { return cmdOk_; }

    // The layout and the selection of the current classes, as each activation makes them.
    void Activate();
    void SetCaption(std::string_view control, std::string_view text);

    void Opt_Lastvarighet_Click(int index);
    void Opt_klimaklasse_Click(int index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    GlobalParameter& g_;
    ClassAndSetupHost& main_;
    QGroupBox* fraLastvar_ = nullptr;
    QGroupBox* fraKlima_ = nullptr;
    std::array<QRadioButton*, 5> lastvar_{};
    std::array<QRadioButton*, 3> klima_{};
    QPushButton* cmdLastvar_ = nullptr;
    QPushButton* cmdKlima_ = nullptr;
    QPushButton* cmdOk_ = nullptr;
};

// frmSetup: the language and the four partial factors.
class frmSetup : public QDialog {
    Q_OBJECT
public:
    frmSetup(GlobalParameter& g, Platform& platform, ClassAndSetupHost& main);
    ~frmSetup() override;

    void WritefrmLanguage();
    void WritefrmInput();
    void Cmd_eng_Click();
    void Cmd_nor_Click();
    void Cmd_ok_Click();
    void Cmd_save_Click();

    QLineEdit* factorBox(int i) const { return boxes_[i]; } // timber, lam, Kerto, K-bjelke
    QPushButton* Cmd_eng() const { return cmdEng_; }
    QPushButton* Cmd_nor() const { return cmdNor_; }
    QPushButton* Cmd_ok() const { return cmdOk_; }
    QPushButton* Cmd_save() const { return cmdSave_; }
    QGroupBox* frame(int i) const { return frames_[i]; } // Fra_set_annex, Fra_language, Fra_part_fac

private:
    void SwitchLanguage(bool english);

    GlobalParameter& g_;
    Platform& platform_;
    ClassAndSetupHost& main_;
    InputBoxes* inputs_ = nullptr;
    std::array<QLineEdit*, 4> boxes_{};
    std::array<QWidget*, 4> labels_{};
    std::array<QGroupBox*, 3> frames_{};
    QPushButton* cmdEng_ = nullptr;
    QPushButton* cmdNor_ = nullptr;
    QPushButton* cmdOk_ = nullptr;
    QPushButton* cmdSave_ = nullptr;
};

} // namespace varnok
