/*
 * Builds a modal window of fixed size from the texts in the program state and lets one event
 * filter handle the mouse on its labels. A mouse release on a watched label either ends the dialog
 * or goes on to OpenLink, which hands the label's own text to the desktop. Underlining is switched
 * on in that filter and off in the window's mouseMoveEvent, so both must name the same two link
 * labels.
 */
#include "frmAbout.h"

#include "GlobalParameter.h"
#include "NorwegianEnglish.h"
#include "Platform.h"
#include "QtColour.h"
#include "Text.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace varnok {

namespace {

constexpr const char* kLinkFailure = " There was an error when trying to open a default browser ";

// A logo of our own: the product name on a timber-coloured band with two bolt heads.
QPixmap Logo() {
    // The logo label in the constructor is also 150 by 59, so a new size has to be set in both
    // places. The drawing is symmetric about x = 75: the band runs from 4 to 146, the bolt heads
    // reach in to 29 and 121, and the text box from 30 to 120 fits between them.
    QPixmap pixmap(150, 59);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(222, 184, 135));
    p.setPen(QColor(139, 90, 43));
    p.drawRect(4, 14, 142, 30);
    p.setBrush(QColor(90, 90, 90));
    p.drawEllipse(QPointF(22, 29), 7, 7);
    p.drawEllipse(QPointF(128, 29), 7, 7);
    p.setPen(QColor(0, 85, 152));
    QFont f("Liberation Sans", 14, QFont::Bold);
    p.setFont(f);
    p.drawText(QRect(30, 14, 90, 30), Qt::AlignCenter, "Varnok");
    return pixmap;
}

QPixmap Icon() {
    QPixmap pixmap(32, 32);
    // A new pixmap has undefined content; the transparent fill lets the window's background show
    // around the drawing.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(222, 184, 135));
    p.setPen(QColor(139, 90, 43));
    p.drawRect(2, 10, 28, 12);
    p.setBrush(QColor(60, 60, 60));
    p.drawEllipse(QPointF(16, 16), 4, 4);
    return pixmap;
}

} // namespace

frmAbout::frmAbout(const GlobalParameter& g, Platform& platform, QWidget* parent)
    : QDialog(parent), platform_(platform) {
    setModal(true);
    setFixedSize(420, 250);
    setMouseTracking(true);
    const QString product = "Varnok";
    // The caption follows the language; another code keeps the English one.
    QString caption = "About " + product;
    if (NorwegianElseEnglish(g.LanguageCode) == Language::Norwegian) caption = "Om " + product;
    setWindowTitle(caption);

    icon_ = new QLabel(this);
    icon_->setPixmap(Icon());
    icon_->setGeometry(16, 16, 32, 32);
    icon_->installEventFilter(this);
    logo_ = new QLabel(this);
    logo_->setPixmap(Logo());
    logo_->setGeometry(254, 16, 150, 59);

    const QString texts[6] = {product,
                              FromUtf8(g.AboutDescription),
                              FromUtf8(g.AboutVersion),
                              FromUtf8(g.AboutCopyright),
                              FromUtf8(g.AboutWeb),
                              FromUtf8(g.AboutMail)};
    const int tops[6] = {20, 60, 84, 150, 180, 204};
    for (int i = 0; i < 6; ++i) {
        auto* l = new QLabel(texts[i], this);
        l->setObjectName(QString("ab%1").arg(i + 1));
        // The first label stops at 64 + 180 = 244, short of the logo at 254; the others run to
        // 404, the logo's right edge.
        l->setGeometry(64, tops[i], i == 0 ? 180 : 340, 22);
        l->setMouseTracking(true);
        l->installEventFilter(this);
        labels_[i] = l;
    }
    QFont name = labels_[0]->font();
    name.setPointSize(14);
    name.setBold(true);
    labels_[0]->setFont(name);
    for (int i : {0, 4, 5}) {
        QPalette palette = labels_[i]->palette();
        palette.setColor(QPalette::WindowText, ToQColor(static_cast<Colour>(g.AboutLabelColour)));
        labels_[i]->setPalette(palette);
    }
    for (int i : {4, 5}) labels_[i]->setCursor(Qt::PointingHandCursor);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setGeometry(64, 130, 340, 4);

    // Without a screen the position is left to Qt. The screen's own origin is added because it
    // need not be 0: on a 1920 by 1080 screen at (0, 0) the window goes to (750, 415).
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void frmAbout::SetUnderlined(QLabel* label, bool on) {
    QFont font = label->font();
    font.setUnderline(on);
    label->setFont(font);
}

// The number is one-based and only 5 means the web; any other value is taken as mail.
bool frmAbout::OpenLink(int i) {
    const std::string address = ToUtf8(labels_[i - 1]->text());
    const bool ok = i == 5 ? platform_.shell.OpenWebAddress(address) : platform_.shell.OpenMailAddress(address);
    if (!ok) platform_.messageBoxes.ShowMessage(kLinkFailure, std::nullopt, true);
    return ok;
}

// The fourth label is in neither group, so its click goes on to QDialog. The mouse button is not
// checked, so a right click counts too.
bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == icon_ || watched == labels_[0] || watched == labels_[1] || watched == labels_[2]) {
            accept();
            return true;
        }
        if (watched == labels_[4] || watched == labels_[5]) {
            OpenLink(watched == labels_[4] ? 5 : 6);
            return true;
        }
    }
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        // Pointing at a link underlines it; it stays so until the mouse is over the free area.
        if (watched == labels_[4]) SetUnderlined(labels_[4], true);
        if (watched == labels_[5]) SetUnderlined(labels_[5], true);
    }
    return QDialog::eventFilter(watched, event);
}

void frmAbout::mouseMoveEvent(QMouseEvent* event) {
    SetUnderlined(labels_[4], false);
    SetUnderlined(labels_[5], false);
    QDialog::mouseMoveEvent(event);
}

} // namespace varnok
