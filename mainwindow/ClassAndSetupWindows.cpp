/*
 * Two modal dialogs edit one shared GlobalParameter in place and have the main window recalculate
 * through ClassAndSetupHost. The class window writes a choice as soon as an option is clicked, and
 * each showing lays it out and selects the current classes afresh. In the setup window a typed
 * factor reaches the state only after the check InputBoxes runs when its box is left, while OK and
 * Save also copy the working values to the setup record. While SuppressRecalc is set, class clicks
 * are ignored and the factor boxes do not turn green.
 */
#include "ClassAndSetupWindows.h"

#include "CaptionControls.h"
#include "ExplanationWindows.h"
#include "Files.h"
#include "Format.h"
#include "GlobalParameter.h"
#include "InputBoxes.h"
#include "NorwegianEnglish.h"
#include "Platform.h"
#include "ScreenMetrics.h"
#include "Text.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace varnok {

namespace {

// A small pair of glasses: the mark of an explanation. Drawn 30 x 18 and kept at twice that, so
// that the button shows it sharp at the size its own height allows.
QIcon GlassesIcon() {
    QPixmap pixmap(60, 36);
    // A new QPixmap has undefined pixels; without this fill the space around the strokes would
    // show whatever was in memory.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(2, 2);
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.drawEllipse(QPointF(9, 11), 6, 5);
    p.drawEllipse(QPointF(21, 11), 6, 5);
    p.drawLine(QPointF(14, 9), QPointF(16, 9));
    p.drawLine(QPointF(3, 9), QPointF(1, 3));
    p.drawLine(QPointF(27, 9), QPointF(29, 3));
    return QIcon(pixmap);
}

// Stored sizes of the class-choice window's controls, in twips. The explanation buttons stand at
// 0.85 of the load-duration frame's height and 0.6 of the service-class frame's; with the main
// window at its start size that leaves some 440 twips (30 pixels at 96 dpi) down to the frame's
// bottom line, so at 420 high they stay whole inside their frames.
constexpr double kExplainButtonWidth = 540, kExplainButtonHeight = 420;
constexpr double kOkButtonWidth = 1215, kOkButtonHeight = 390;
// Option heights and widths must stay below the steps Activate uses: 300 high against 450 per row,
// and 560 wide against 600 per column. At 96 dpi a row is 30 pixels for a 20 pixel option, which
// leaves 10 free.
constexpr double kLastvarOptionHeight = 300;
constexpr double kKlimaOptionWidth = 560, kKlimaOptionHeight = 300;

// Paint order makes the cross: the blue bars go over wider white ones, so one pixel of white is
// left on each side (white from x = 8 to 14, blue from 9 to 13).
QIcon NorwegianFlag() {
    QPixmap pixmap(30, 20);
    QPainter p(&pixmap);
    p.fillRect(0, 0, 30, 20, QColor(186, 12, 47));
    p.fillRect(8, 0, 6, 20, Qt::white);
    p.fillRect(0, 7, 30, 6, Qt::white);
    p.fillRect(9, 0, 4, 20, QColor(0, 32, 91));
    p.fillRect(0, 8, 30, 4, QColor(0, 32, 91));
    return QIcon(pixmap);
}

// Diagonals come first, because the upright cross has to cover their meeting point. Each red
// stroke lies on a wider white one, whose uncovered edges form the white border.
QIcon BritishFlag() {
    QPixmap pixmap(30, 20);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(0, 0, 30, 20, QColor(1, 33, 105));
    p.setPen(QPen(Qt::white, 4));
    p.drawLine(0, 0, 30, 20);
    p.drawLine(30, 0, 0, 20);
    p.setPen(QPen(QColor(200, 16, 46), 1.5));
    p.drawLine(0, 0, 30, 20);
    p.drawLine(30, 0, 0, 20);
    p.fillRect(12, 0, 6, 20, Qt::white);
    p.fillRect(0, 7, 30, 6, Qt::white);
    p.fillRect(13, 0, 4, 20, QColor(200, 16, 46));
    p.fillRect(0, 8, 30, 4, QColor(200, 16, 46));
    return QIcon(pixmap);
}

} // namespace

// ---- Class-choice window ----

Frm_tarvik_fak_klass::Frm_tarvik_fak_klass(GlobalParameter& g, ClassAndSetupHost& main)
    : QDialog(&main.HostWindow()), g_(g), main_(main) {
    setModal(true);
    setWindowTitle("Klasser");
    fraLastvar_ = new QGroupBox("Lastvarighetsklasse", this);
    const char* lastvar[] = {"P  Permanent last", "A Langtidslast", "B Halvårslast", "C  Kortidslast", "I  Øyeblikklast"};
    for (int i = 0; i < 5; ++i) {
        lastvar_[i] = new OptionButton(FromUtf8(lastvar[i]), fraLastvar_);
        // SetCaption finds an option by this object name, so the two spellings must agree: the
        // third option is "Opt_Lastvarighet(2)".
        lastvar_[i]->setObjectName(QString("Opt_Lastvarighet(%1)").arg(i));
        // Qt emits clicked for a user's click but not for setChecked, so Activate can select the
        // current class without starting a recalculation. The index is captured by value, since
        // the loop variable is gone when the click comes.
        connect(lastvar_[i], &QRadioButton::clicked, this, [this, i] { Opt_Lastvarighet_Click(i); });
    }
    cmdLastvar_ = new QPushButton(fraLastvar_);
    cmdLastvar_->setIcon(GlassesIcon());
    fraKlima_ = new QGroupBox("Klimaklasse", this);
    for (int i = 0; i < 3; ++i) {
        klima_[i] = new OptionButton(QString::number(i + 1), fraKlima_);
        klima_[i]->setObjectName(QString("Opt_klimaklasse(%1)").arg(i));
        connect(klima_[i], &QRadioButton::clicked, this, [this, i] { Opt_klimaklasse_Click(i); });
    }
    cmdKlima_ = new QPushButton(fraKlima_);
    cmdKlima_->setIcon(GlassesIcon());
    cmdOk_ = new QPushButton("OK", this);
    connect(cmdOk_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdLastvar_, &QPushButton::clicked, this,
            [this] { main_.ShowExplanation(ExplanationForm::LoadDuration, this); });
    connect(cmdKlima_, &QPushButton::clicked, this,
            [this] { main_.ShowExplanation(ExplanationForm::ServiceClass, this); });

    // Load: sized and placed from the main window as it stands now.
    const QRect m = main.HostWindow().frameGeometry();
    // The height set here lasts, as Activate reads it back and replaces only the width, with 0.34
    // of the main window's.
    resize(static_cast<int>(0.3 * m.width()), static_cast<int>(0.32 * m.height()));
    move(m.left() + m.width() / 2 - width() / 2, m.top() + static_cast<int>(0.01 * m.height()));
}

void Frm_tarvik_fak_klass::showEvent(QShowEvent* event) {
    Activate();
    QDialog::showEvent(event);
}

// Works from the outside in: the dialog's width first, then each frame, then the frame's children
// as fractions of the size it has just been given. Children are placed in their frame's own
// coordinates, so a frame must have its geometry before its contents are laid out.
void Frm_tarvik_fak_klass::Activate() {
    const int dpiX = main_.dpiX(), dpiY = main_.dpiY();
    resize(static_cast<int>(0.34 * main_.HostWindow().frameGeometry().width()), height());
    const int W = width(), H = height();
    fraLastvar_->setGeometry(static_cast<int>(0.02 * W), static_cast<int>(0.02 * H), static_cast<int>(0.48 * W),
                             static_cast<int>(0.85 * H));
    const QRect f = fraLastvar_->geometry();
    int top = static_cast<int>(0.12 * f.height());
    for (QRadioButton* o : lastvar_) {
        o->setGeometry(static_cast<int>(0.05 * f.width()), top,
                       f.width() - static_cast<int>(0.07 * f.width()),
                       WholePixelsFromTwips(kLastvarOptionHeight, dpiY));
        top += WholePixelsFromTwips(450, dpiY);
    }
    const QSize explain(WholePixelsFromTwips(kExplainButtonWidth, dpiX),
                        WholePixelsFromTwips(kExplainButtonHeight, dpiY));
    // Multiplying before dividing keeps the integer fractions from becoming zero. At 96 dpi the
    // button is 36 x 28 pixels and the icon area 27 x 16.
    const QSize glasses(explain.width() * 3 / 4, explain.height() * 3 / 5);
    cmdLastvar_->move(static_cast<int>(0.35 * f.width()), static_cast<int>(0.85 * f.height()));
    cmdLastvar_->resize(explain);
    cmdLastvar_->setIconSize(glasses);
    // QRect::right() is the last column inside the frame, hence the + 1 before the gap of 100
    // twips.
    fraKlima_->setGeometry(f.right() + 1 + WholePixelsFromTwips(100, dpiX), f.top(),
                           static_cast<int>(0.9 * f.width()), static_cast<int>(f.height() / 2.5));
    const QRect k = fraKlima_->geometry();
    const int optTop = static_cast<int>(0.3 * k.height());
    int left = static_cast<int>(0.1 * k.width());
    for (QRadioButton* o : klima_) {
        o->setGeometry(left, optTop, WholePixelsFromTwips(kKlimaOptionWidth, dpiX),
                       WholePixelsFromTwips(kKlimaOptionHeight, dpiY));
        left += WholePixelsFromTwips(600, dpiX);
    }
    cmdKlima_->move(static_cast<int>(0.35 * k.width()), static_cast<int>(0.6 * k.height()));
    cmdKlima_->resize(explain);
    cmdKlima_->setIconSize(glasses);
    // OK belongs to the dialog, not to a frame. The service-class frame ends at about 0.36 of the
    // height (0.02 + 0.85 / 2.5), so 0.6 stands clear below it.
    cmdOk_->setGeometry(static_cast<int>(0.65 * W), static_cast<int>(0.6 * H),
                        WholePixelsFromTwips(kOkButtonWidth, dpiX),
                        WholePixelsFromTwips(kOkButtonHeight, dpiY));
    // Classes count from 1 and the option arrays from 0. A class outside its range selects nothing
    // and leaves the options as they were, instead of indexing past the array.
    if (g_.LoadDurationClass >= 1 && g_.LoadDurationClass <= 5) lastvar_[g_.LoadDurationClass - 1]->setChecked(true);
    if (g_.ServiceClass >= 1 && g_.ServiceClass <= 3) klima_[g_.ServiceClass - 1]->setChecked(true);
}

// An empty control name means the window's own title. A name that matches nothing here changes
// nothing.
void Frm_tarvik_fak_klass::SetCaption(std::string_view control, std::string_view text) {
    const QString caption = FromUtf8(text);
    if (control.empty())
        setWindowTitle(caption);
    else if (control == "Fra_lastvar")
        fraLastvar_->setTitle(caption);
    else if (control == "Fra_klimaklasse")
        fraKlima_->setTitle(caption);
    else
        for (QRadioButton* o : lastvar_)
            if (o->objectName().toStdString() == control) o->setText(caption);
}

void Frm_tarvik_fak_klass::Opt_Lastvarighet_Click(int index) {
    if (g_.SuppressRecalc == kTrue) return;
    g_.LoadDurationClass = static_cast<std::int16_t>(index + 1);
    main_.Recalculate();
}

void Frm_tarvik_fak_klass::Opt_klimaklasse_Click(int index) {
    if (g_.SuppressRecalc == kTrue) return;
    // An index outside 0 to 2 keeps the present class; index 2 gives service class 3.
    if (index >= 0 && index <= 2) g_.ServiceClass = static_cast<std::int16_t>(index + 1);
    main_.Recalculate();
}

// ---- Setup window ----

namespace {

// Ties a row of the setup window to its field through a pointer to member, so that one loop and
// one check serve all the factors.
struct FactorBox {
    const char* label;
    float GlobalParameter::*factor;
};
// The order here is the order of the rows, and WritefrmLanguage's two name lists follow it by
// index. A row moved here must be moved there too, or a box would stand beside another factor's
// name.
constexpr FactorBox kFactors[] = {
    {"timber =", &GlobalParameter::gam_timb},
    {"lam =", &GlobalParameter::gam_lam},
    {"Kerto =", &GlobalParameter::gam_kerto},
    {"K-bjelke =", &GlobalParameter::gam_k_bjelke},
};

} // namespace

frmSetup::frmSetup(GlobalParameter& g, Platform& platform, ClassAndSetupHost& main)
    : QDialog(&main.HostWindow()), g_(g), platform_(platform), main_(main) {
    setModal(true);
    setWindowTitle("Setup");
    setFixedSize(400, 250);
    frames_[0] = new QGroupBox("Material Factors and language", this);
    frames_[0]->setGeometry(10, 8, 380, 190);
    frames_[1] = new QGroupBox("Language", frames_[0]);
    frames_[1]->setGeometry(12, 24, 110, 150);
    cmdEng_ = new QPushButton(frames_[1]);
    cmdEng_->setIcon(BritishFlag());
    cmdEng_->setIconSize(QSize(30, 20));
    cmdEng_->setGeometry(30, 34, 50, 34);
    cmdNor_ = new QPushButton(frames_[1]);
    cmdNor_->setIcon(NorwegianFlag());
    cmdNor_->setIconSize(QSize(30, 20));
    cmdNor_->setGeometry(30, 90, 50, 34);
    frames_[2] = new QGroupBox("Partialfactors", frames_[0]);
    frames_[2]->setGeometry(134, 24, 232, 150);
    // The guard is asked anew at each focus change, so it follows SuppressRecalc as it stands
    // then. As a child of the dialog, the object is deleted with it.
    inputs_ = new InputBoxes(platform.messageBoxes, [this] { return g_.SuppressRecalc == kTrue; }, this);
    for (int i = 0; i < 4; ++i) {
        auto* l = new Label(kFactors[i].label, frames_[2]);
        // A label writes from its top: level with the text of the box beside it.
        l->setGeometry(14, 32 + 30 * i, 100, 18);
        labels_[i] = l;
        boxes_[i] = new QLineEdit(frames_[2]);
        boxes_[i]->setGeometry(130, 26 + 30 * i, 80, 24);
    }
    // A second loop, because Enter's target is the next box and that box must already exist; a
    // null target would switch Enter off. The remainder takes Enter from the last box back to the
    // first.
    for (int i = 0; i < 4; ++i) {
        float GlobalParameter::*factor = kFactors[i].factor;
        inputs_->Add(boxes_[i], boxes_[(i + 1) % 4], [this, factor](QLineEdit& box) {
            std::string text = ToUtf8(box.text());
            const float value = ParseNumber(text);
            if (!std::isfinite(value)) {
                inputs_->ReportInputMismatch(g_.LanguageCode);
                return InputBoxes::Verdict::Reject;
            }
            // Rewriting the text clears the box's modified flag, so after a refusal it is the
            // refused_ pointer in InputBoxes that gets the box checked again. The limit below
            // tests the number as typed, not as shown: 0.104 appears as 0.10 and still passes.
            box.setText(FromUtf8(FormatMask(value, "0.00", main_.decimalSeparator())));
            // A refused factor is not taken into use: the last accepted one stays in force.
            if (value <= 0.1f) {
                inputs_->Inform("Number is <= 0.1 ");
                return InputBoxes::Verdict::Reject;
            }
            // Stored unrounded, and before the recalculation that is to use it.
            g_.*factor = value;
            main_.Recalculate();
            return InputBoxes::Verdict::Accept;
        });
    }
    cmdOk_ = new QPushButton("OK", this);
    cmdOk_->setGeometry(90, 208, 100, 28);
    cmdSave_ = new QPushButton("Save to file", this);
    cmdSave_->setGeometry(210, 208, 100, 28);
    connect(cmdEng_, &QPushButton::clicked, this, &frmSetup::Cmd_eng_Click);
    connect(cmdNor_, &QPushButton::clicked, this, &frmSetup::Cmd_nor_Click);
    connect(cmdOk_, &QPushButton::clicked, this, &frmSetup::Cmd_ok_Click);
    connect(cmdSave_, &QPushButton::clicked, this, &frmSetup::Cmd_save_Click);

    // Load
    g_.SuppressRecalc = kTrue;
    WritefrmLanguage();
    WritefrmInput();
    g_.SuppressRecalc = kFalse;
}

// Nothing to delete by hand: the controls and inputs_ all have the dialog or one of its frames as
// parent, and Qt deletes children with their parent.
frmSetup::~frmSetup() = default;

void frmSetup::WritefrmLanguage() {
    const bool english = EnglishElseNorwegian(g_.LanguageCode) == Language::English;
    setWindowTitle("Setup");
    frames_[1]->setTitle(english ? "Language" : "Språk");
    cmdSave_->setText(english ? "Save to file" : "Lagre på fil");
    frames_[0]->setTitle(english ? "Partial factors and language" : "Partialfaktorer og språk");
    frames_[2]->setTitle(english ? "Partial factors" : "Partialfaktorer");
    const char* eng[] = {"Timber", "Laminated", "Kerto", "K-bjelke"};
    const char* nor[] = {"Trelast", "Laminert", "Kerto", "K-bjelke"};
    // The array holds plain QWidget pointers; the cast is valid because the constructor puts only
    // Label objects in it.
    for (int i = 0; i < 4; ++i) static_cast<QLabel*>(labels_[i])->setText(FromUtf8(english ? eng[i] : nor[i]));
}

// Text set by code leaves a box unmodified, so passing through it does not write the rounded
// figure back: a factor of 1.256 shows as 1.26 and stays 1.256 in the state.
void frmSetup::WritefrmInput() {
    for (int i = 0; i < 4; ++i)
        boxes_[i]->setText(FromUtf8(FormatMask(g_.*kFactors[i].factor, "0.00", main_.decimalSeparator())));
}

void frmSetup::SwitchLanguage(bool english) {
    // The code must change first, since the captions written next are chosen from it.
    g_.LanguageCode = english ? "Eng" : "Nor";
    WritefrmLanguage();
    main_.ApplyLanguage();
    // As a choice of the list would: every language switch starts from the 62 mm connector.
    main_.ChooseConnector(1);
}

void frmSetup::Cmd_eng_Click() { SwitchLanguage(true); }
void frmSetup::Cmd_nor_Click() { SwitchLanguage(false); }

// A mouse click that takes the focus from a factor box has that box checked first. If the value is
// refused, InputBoxes drops the press, and the window stays open with the focus back in the box.
void frmSetup::Cmd_ok_Click() {
    CopyWorkingToSetupRecord(g_);
    main_.Recalculate();
    accept();
}

// The window stays open after saving, and only a failure gives a message, in the language now in
// force.
void frmSetup::Cmd_save_Click() {
    CopyWorkingToSetupRecord(g_);
    if (!WriteSetupFile(g_, g_.AppPath, main_.decimalSeparator())) {
        const bool english = EnglishElseNorwegian(g_.LanguageCode) == Language::English;
        platform_.messageBoxes.ShowMessage(english ? " The setup file could not be saved "
                                                   : " Oppsettfilen kunne ikke lagres ",
                                           std::nullopt, true);
    }
}

} // namespace varnok
