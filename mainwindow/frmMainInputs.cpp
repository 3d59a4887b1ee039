// The main window's input boxes and choice controls: each stores its input in the state,
// adjusts the controls that depend on it and recalculates.

#include "frmMain.h"

#include "Captions.h"
#include "EffectiveSplitting.h"
#include "ExplanationWindows.h"
#include "Format.h"
#include "frmDetailed.h"
#include "InputBoxes.h"
#include "InputChecks.h"
#include "Lookups.h"
#include "NorwegianEnglish.h"
#include "Platform.h"
#include "Presentation.h"
#include "QtColour.h"
#include "ClassAndSetupWindows.h"
#include "Text.h"
#include "Text1252Validator.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <functional>

namespace varnok {

namespace {

// The six numeric design boxes: what each writes, its mask and where Enter goes. What each
// accepts, and the message of a refusal, is the model's CheckNumberBox.
struct NumericBox {
    const char* name;
    float GlobalParameter::*value;
    const char* mask;
    const char* enterTarget; // nullptr: no Enter handling
};

constexpr NumericBox kNumericBoxes[] = {
    {"Txt_h1", &GlobalParameter::h1, "0.00", "Txt_b1"},
    {"Txt_b1", &GlobalParameter::b1, "0.0", "Txt_h2"},
    {"Txt_h2", &GlobalParameter::h2, "0.0", "Txt_b2"},
    {"Txt_b2", &GlobalParameter::b2, "0.0", "Pic_Dim"},
    {"Txt_last", &GlobalParameter::LoadP, "0.00", "Txt_alp"},
    {"Txt_alp", &GlobalParameter::Alpha, "0.00", nullptr},
};

} // namespace

int frmMain::dpiX() const { return platform_.screen.LogicalDpiX(); }
int frmMain::dpiY() const { return platform_.screen.LogicalDpiY(); }

void frmMain::ConnectInputs() {
    inputs_ = new InputBoxes(platform_.messageBoxes, [this] { return g_.SuppressRecalc == kTrue; }, this);
    control("Pic_Dim")->setFocusPolicy(Qt::ClickFocus); // the target of Enter in the last size box

    // A rejected value is never stored: a recalculation that another control starts meanwhile
    // keeps computing with the last accepted one.
    const auto refuse = [this](const InputVerdict& verdict) {
        inputs_->Warn(verdict.message);
        return InputBoxes::Verdict::Reject;
    };

    for (const NumericBox& entry : kNumericBoxes) {
        QWidget* target = entry.enterTarget ? control(entry.enterTarget) : nullptr;
        inputs_->Add(textBox(entry.name), target, [this, &entry, refuse](QLineEdit& box) {
            const InputVerdict verdict = CheckNumberBox(entry.name, ToUtf8(box.text()), g_);
            if (!verdict.accepted) return refuse(verdict);
            const float v = verdict.value;
            // The load keeps the sense that the option buttons give it.
            const bool tension = entry.value == &GlobalParameter::LoadP && option("Opt_strekk")->isChecked();
            g_.*entry.value = tension ? -v : v;
            box.setText(FromUtf8(FormatMask(v, entry.mask, decimalSeparator_)));
            InputBoxes::SetGreen(box, false);
            Recalculate();
            return InputBoxes::Verdict::Accept;
        });
    }

    inputs_->Add(textBox("Txt_man_he"), nullptr, [this, refuse](QLineEdit& box) {
        const InputVerdict verdict = CheckNumberBox("Txt_man_he", ToUtf8(box.text()), g_);
        if (!verdict.accepted) return refuse(verdict);
        const float v = verdict.value;
        const SplitMember member = SplitMemberOf(g_, g_.ConnectionType);
        g_.ManualHe = v;
        g_.he = v;
        box.setText(FromUtf8(FormatMask(v, "0", decimalSeparator_)));
        const bool valid = CheckSplitting(g_, member.h_mm, g_.he, member.b_mm);
        ShowResultLabel(label("Lbl_tverr_2"), PresentSplitting(g_, valid && lastRun_.complete(), decimalSeparator_));
        return InputBoxes::Verdict::Accept;
    });

    // The two free texts: stored as typed, no check and no recalculation.
    const auto freeText = [this](std::string GlobalParameter::*target) {
        return [this, target](QLineEdit& box) {
            if (g_.SuppressRecalc == kTrue) return InputBoxes::Verdict::Ignore;
            g_.*target = ToUtf8(box.text());
            return InputBoxes::Verdict::Accept;
        };
    };
    inputs_->Add(textBox("txtprosjekt"), nullptr, freeText(&GlobalParameter::ProjectText), true);
    inputs_->Add(textBox("txtid"), nullptr, freeText(&GlobalParameter::IdentificationText));
    // The project file holds the two texts in Windows-1252: a character it cannot hold is not
    // taken into the box, so that the box, the state, the report and the file hold one text.
    for (const char* name : {"txtprosjekt", "txtid"})
        textBox(name)->setValidator(new Text1252Validator(textBox(name)));
}

void frmMain::ConnectChoices() {
    const auto onClick = [this](QAbstractButton* b, auto handler) {
        connect(b, &QAbstractButton::clicked, this, handler);
    };
    const auto onPick = [this](const char* name, void (frmMain::*handler)()) {
        connect(list(name), &QComboBox::activated, this, handler);
    };
    onClick(check("Check_man"), &frmMain::Check_man_Click);
    for (int i = 0; i < 2; ++i)
        onClick(button("Cmd_boltetype(" + std::to_string(i) + ")"), [this, i] { Cmd_boltetype_Click(i); });
    for (int i = 0; i < 5; ++i) onClick(button("Cmd_type(" + std::to_string(i) + ")"), [this, i] { Cmd_type_Click(i); });
    for (int i = 0; i < 2; ++i)
        onClick(option("Opt_bolt_bulldog(" + std::to_string(i) + ")"), [this, i] { Opt_bolt_bulldog_Click(i); });
    onPick("Comb_ant_bolt", &frmMain::Comb_ant_bolt_Click);
    onPick("Comb_bolt_avstand", &frmMain::Comb_bolt_avstand_Click);
    onPick("Comb_bolter", &frmMain::Comb_bolter_Click);
    onPick("Comb_bulldog", &frmMain::Comb_bulldog_Click);
    onPick("cboProf1", &frmMain::cboProf1_Click);
    onPick("cboProf2", &frmMain::cboProf2_Click);
    onPick("cboMat", &frmMain::cboMat_Click);
    onClick(option("Opt_enk_1"), &frmMain::Opt_enk_1_Click);
    onClick(option("Opt_dob_1"), &frmMain::Opt_dob_1_Click);
    onClick(option("Opt_enk_2"), &frmMain::Opt_enk_2_Click);
    onClick(option("Opt_dob_2"), &frmMain::Opt_dob_2_Click);
    onClick(option("Opt_stand"), &frmMain::Opt_stand_Click);
    onClick(option("Opt_valg"), &frmMain::Opt_valg_Click);
    onClick(option("Opt_trykk"), &frmMain::Opt_trykk_Click);
    onClick(option("Opt_strekk"), &frmMain::Opt_strekk_Click);
    // frmMain_Cmd_detail_Click: the detailed-calculation window, modal and without an owner,
    // made anew for this opening and destroyed when it closes.
    onClick(button("Cmd_detail"), [this] {
        frmDetailed window(g_, *this, platform_.screen, decimalSeparator_);
        window.exec();
    });
    onClick(button("Cmd_Bolt_eff_bolt"), [this] { ShowExplanation(ExplanationForm::EffectiveNumber, this); });
    onClick(button("Cmd_tverr"), [this] { ShowExplanation(ExplanationForm::Splitting, this); });
}

void frmMain::Check_man_Click() {
    if (g_.SuppressRecalc == kTrue) return;
    const bool ticked = check("Check_man")->isChecked();
    textBox("Txt_man_he")->setEnabled(ticked);
    label("Lbl_man_he")->setEnabled(ticked);
    if (ticked) {
        g_.ManualHeOn = kTrue;
        // The box shows the he in use, which the last run wrote into it; until another is typed,
        // that is the typed he. An he typed before the box was last cleared is no longer shown,
        // so it is not the one in force either.
        g_.ManualHe = g_.he;
        return;
    }
    g_.ManualHeOn = kFalse;
    Recalculate();
}

void frmMain::Cmd_boltetype_Click(int index) {
    g_.ArrangementLetter = index == 0 ? "a" : "b";
    Recalculate();
}

void frmMain::Cmd_type_Click(int index) {
    if (g_.SuppressRecalc == kTrue) return;
    QCheckBox* manual = check("Check_man");
    if (manual->isChecked()) {
        manual->setChecked(false);
        Check_man_Click();
    }
    g_.SpacingIndex = 0;
    g_.ConnectionType = static_cast<std::int16_t>(index + 1);
    for (int i = 0; i < 5; ++i) button("Cmd_type(" + std::to_string(i) + ")")->setChecked(i == index);
    g_.Alpha = index <= 2 ? 27.0f : 90.0f;
    textBox("Txt_alp")->setText(FromUtf8(FormatMask(g_.Alpha, "0.0", decimalSeparator_)));
    if (index <= 2) {
        textBox("Txt_alp")->setVisible(true);
        label("Lbl_alp")->setVisible(true);
    }
    g_.Member1Single = kTrue;
    g_.Member2Single = kTrue;
    option("Opt_dob_2")->setEnabled(true);
    option("Opt_dob_1")->setEnabled(true);
    for (const char* single : {"Opt_enk_1", "Opt_enk_2"}) {
        QRadioButton* o = option(single);
        if (!o->isChecked()) {
            o->setChecked(true);
            if (single == std::string_view("Opt_enk_1"))
                Opt_enk_1_Click();
            else
                Opt_enk_2_Click();
        }
    }
    // The member names follow the type at once, rather than only at the next caption table.
    SetMemberCaptions();
    Recalculate();
}

void frmMain::SetMemberCaptions() {
    varnok::SetMemberCaptions(g_.ConnectionType, EnglishElseNorwegian(g_.LanguageCode) == Language::English,
                              std::bind_front(&frmMain::ApplyCaption, this));
}

// A list's choice into its index of the state; a new bolt or count starts from 5 d again.
void frmMain::StoreListChoice(const char* name, std::int16_t GlobalParameter::*index, bool resetSpacing) {
    if (g_.SuppressRecalc == kTrue) return;
    if (resetSpacing) g_.SpacingIndex = 0;
    g_.*index = static_cast<std::int16_t>(list(name)->currentIndex());
    if (index == &GlobalParameter::ConnectorIndex) SetConnectorDiameter(g_);
    Recalculate();
}

void frmMain::Comb_ant_bolt_Click() { StoreListChoice("Comb_ant_bolt", &GlobalParameter::BoltCountIndex, true); }
void frmMain::Comb_bolt_avstand_Click() { StoreListChoice("Comb_bolt_avstand", &GlobalParameter::SpacingIndex, false); }
void frmMain::Comb_bolter_Click() { StoreListChoice("Comb_bolter", &GlobalParameter::BoltSizeIndex, true); }
void frmMain::Comb_bulldog_Click() { StoreListChoice("Comb_bulldog", &GlobalParameter::ConnectorIndex, false); }
void frmMain::cboProf1_Click() { StoreListChoice("cboProf1", &GlobalParameter::Profile1Index, false); }
void frmMain::cboProf2_Click() { StoreListChoice("cboProf2", &GlobalParameter::Profile2Index, false); }
void frmMain::cboMat_Click() { StoreListChoice("cboMat", &GlobalParameter::MaterialIndex, false); }

void frmMain::ChooseConnector(int index) {
    list("Comb_bulldog")->setCurrentIndex(index);
    Comb_bulldog_Click();
}

void frmMain::Opt_bolt_bulldog_Click(int index) {
    if (g_.SuppressRecalc == kTrue) return;
    if (index == 1) {
        // The connector panels show with the presentation of the run that follows.
        g_.UseConnectors = kTrue;
        g_.BoltsOnly = kFalse;
        WritefrmCboBulldog();
        // Choosing connectors always starts from the 62 mm connector.
        ChooseConnector(1);
    } else if (index == 0) {
        g_.BoltsOnly = kTrue;
        g_.UseConnectors = kFalse;
    }
    Recalculate();
}

// Member `member` (1 or 2) made single or doubled. Only one member can be doubled: doubling one
// makes the other single and disables the other's doubled option until this one is single again.
void frmMain::SetMemberChoice(int member, bool doubled) {
    if (g_.SuppressRecalc == kTrue) return;
    Flag& single = member == 1 ? g_.Member1Single : g_.Member2Single;
    Flag& dbl = member == 1 ? g_.Member1Double : g_.Member2Double;
    Flag& otherSingle = member == 1 ? g_.Member2Single : g_.Member1Single;
    Flag& otherDouble = member == 1 ? g_.Member2Double : g_.Member1Double;
    const std::string other = member == 1 ? "2" : "1";
    single = ToFlag(!doubled);
    dbl = ToFlag(doubled);
    if (doubled) {
        otherSingle = kTrue;
        otherDouble = kFalse;
        option("Opt_enk_" + other)->setChecked(true);
    }
    option("Opt_dob_" + other)->setEnabled(!doubled);
    Recalculate();
}

void frmMain::Opt_enk_1_Click() { SetMemberChoice(1, false); }
void frmMain::Opt_dob_1_Click() { SetMemberChoice(1, true); }
void frmMain::Opt_enk_2_Click() { SetMemberChoice(2, false); }
void frmMain::Opt_dob_2_Click() { SetMemberChoice(2, true); }

void frmMain::Opt_stand_Click() {
    if (g_.SuppressRecalc == kTrue) return;
    g_.StandardSections = kTrue;
    frame("Fra_standard")->setEnabled(true);
    frame("Fra_valgfri")->setEnabled(false);
    Recalculate();
}

void frmMain::Opt_valg_Click() {
    if (g_.SuppressRecalc == kTrue) return;
    g_.StandardSections = kFalse;
    frame("Fra_standard")->setEnabled(false);
    frame("Fra_valgfri")->setEnabled(true);
    textBox("Txt_b1")->setEnabled(true);
    Recalculate();
}

void frmMain::Opt_trykk_Click() {
    if (g_.SuppressRecalc == kTrue) return;
    g_.LoadP = std::fabs(g_.LoadP);
    Recalculate();
}

void frmMain::Opt_strekk_Click() {
    if (g_.SuppressRecalc == kTrue) return;
    g_.LoadP = -std::fabs(g_.LoadP);
    Recalculate();
}

Frm_tarvik_fak_klass& frmMain::ClassWindow() {
    if (!classWindow_) {
        classWindow_ = new Frm_tarvik_fak_klass(g_, *this);
        // Closing the window destroys it; the next use creates it again.
        connect(classWindow_, &QDialog::finished, this, [this] {
            classWindow_->deleteLater();
            classWindow_ = nullptr;
        });
        // A window made anew shows the current language rather than its stored Norwegian.
        for (const CaptionRow& r : CaptionTable())
            if (r.window == CaptionWindow::ClassChoice)
                classWindow_->SetCaption(r.control, EnglishElseNorwegian(g_.LanguageCode) == Language::English
                                                        ? r.english
                                                        : r.norwegian);
    }
    return *classWindow_;
}

void frmMain::ShowClasses() {
    if (CommitTypedValue()) ClassWindow().exec();
}

void frmMain::ShowExplanation(ExplanationForm form, QWidget* opener) {
    OpenExplanationWindow(form, {g_, *this, opener, dpiX(), dpiY()});
}

void frmMain::ShowMaterialFactorForm() { ShowExplanation(ExplanationForm::MaterialFactor, this); }

void frmMain::ShowSetup() {
    if (!CommitTypedValue()) return;
    frmSetup setup(g_, platform_, *this);
    setup.exec();
}

} // namespace varnok
