#include "TextSurfaceWindow.h"

#include "DrawnText.h"
#include "Fonts.h"
#include "PictureBox.h"
#include "Text.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>

#include <utility>

namespace varnok {

TextSurfaceWindow::TextSurfaceWindow(QWidget* parent, std::string_view frameName,
                                     std::string_view surfaceName, std::string_view okCaption, TabOrder order)
    : QDialog(parent) {
    setModal(true);
    setFont(MakeFont(kTextFontName, kTextFontSize, false, false));
    frame_ = new QGroupBox(this);
    frame_->setObjectName(FromUtf8(frameName));
    surface_ = new PictureBox(frame_);
    surface_->setObjectName(FromUtf8(surfaceName));
    surface_->SetBackColor(kWhite);
    ok_ = new QPushButton(FromUtf8(okCaption), this);
    ok_->setObjectName("Cmd_ok");
    ok_->setAutoDefault(false);
    ok_->setDefault(false);
    connect(ok_, &QPushButton::clicked, this, &TextSurfaceWindow::Cmd_ok_Click);
    // Tab goes round the only two controls that take the focus, either way; the order says which
    // has it when the window opens. Given here, the focus waits for the window's activation.
    surface_->setFocusPolicy(Qt::StrongFocus);
    if (order == TabOrder::OkThenSurface)
        ok_->setFocus();
    else
        surface_->setFocus();
}

void TextSurfaceWindow::SetOuterGeometry(const QRect& outer, const QWidget& mainWindow) {
    const QSize decorations = mainWindow.frameGeometry().size() - mainWindow.geometry().size();
    resize(outer.size() - decorations);
    // A window's position is that of its frame.
    move(outer.topLeft());
}

void TextSurfaceWindow::Cmd_ok_Click() {
    accept();
}

bool TextSurfaceWindow::FirstDrawing() {
    return !std::exchange(drawn_, true);
}

void TextSurfaceWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace varnok
