#include "app/message_form.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "app/image_collection.h"
#include "app/layout_pictures.h"
#include "app/look.h"
#include "app/message_layout.h"
#include "app/own_text.h"
#include "app/picture_label.h"
#include "base/program_text.h"

namespace orv::app {

namespace {

template <class T>
T* Add(QWidget* parent, const char* name, const QRect& place) {
    auto* control = new T(parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(place);
    return control;
}

QWidget* Filled(QWidget* control, const QColor& colour) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, colour);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
    return control;
}

// The button's glyph, with its own drawing for the disabled state where the layout has one.
QIcon ButtonGlyph(const char* name, qreal dpr) {
    QIcon icon;
    const QSize size(20, 20);
    icon.addPixmap(LayoutPixmap(QLatin1String(name), size, dpr), QIcon::Normal);
    const QPixmap disabled = LayoutPixmap(QLatin1String(name) + ":disabled", size, dpr);
    if (!disabled.isNull()) icon.addPixmap(disabled, QIcon::Disabled);
    return icon;
}

QScreen* ScreenOf(const QWidget* widget) {
    const QWidget* owner = widget->parentWidget() ? widget->parentWidget() : widget;
    return owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
}

}  // namespace

TMessageForm::TMessageForm(QWidget* mainForm, const ImageCollection& help)
    : QDialog(mainForm, Qt::Dialog | Qt::FramelessWindowHint), help_(help) {
    setObjectName("MessageForm");
    setModal(true);
    resize(648, 155);
    Filled(this, Qt::white);
    setFont(LayoutFont("Calibri", 13, FontStyle::BoldItalic));
    CreateControls();
}

void TMessageForm::CreateControls() {
    Filled(Add<QWidget>(this, "Shape1", {0, 0, 769, 25}), palette().color(QPalette::Highlight));
    auto* header = Add<QLabel>(this, "HeaderLabel", {16, 3, 300, 17});
    header->setFont(LayoutFont("Segoe UI", 13, FontStyle::BoldItalic));
    header->setStyleSheet("color: white;");
    Add<QLabel>(this, "RemarkImage", {8, 31, 64, 63})->setScaledContents(true);
    auto* message = Add<QLabel>(this, "MsgBoxLabel", {90, 31, 543, 34});
    message->setFont(LayoutFont("Calibri", 13, FontStyle::Bold));
    message->setTextFormat(Qt::PlainText);
    message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    message->setText("MsgBoxLabel");
    auto* quest = Add<QLineEdit>(this, "MsgBoxQuest", {95, 71, 545, 23});
    quest->setFont(LayoutFont("Calibri", 13, FontStyle::Bold));
    quest->setText("MsgBoxQuest");
    Filled(Add<QWidget>(this, "Line", {-32, 113, 800, 1}), Qt::black);
    auto* abort = Add<QPushButton>(this, "AbortBtn", {2, 120, 180, 30});
    SetOwnText(abort, "text", "Window", TrNoop("Window", "Abbrechen"));
    abort->setIcon(ButtonGlyph("AbortBtn", devicePixelRatioF()));
    connect(abort, &QPushButton::clicked, this, [this] { done(kAbort); });
    auto* ok = Add<QPushButton>(this, "OKBtn", {269, 120, 180, 30});
    SetOwnText(ok, "text", "Window", TrNoop("Window", "OK"));
    ok->setIcon(ButtonGlyph("OKBtn", devicePixelRatioF()));
    ok->setFocusPolicy(Qt::ClickFocus);  // the tab key skips it
    connect(ok, &QPushButton::clicked, this, [this] { done(kOk); });
}

void TMessageForm::SetHeading(const QString& text) { Control<QLabel>("HeaderLabel")->setText(text); }

void TMessageForm::SetSymbol(const QString& name) {
    auto* image = Control<QLabel>("RemarkImage");
    const QPixmap symbol = ScaledCollectionPixmap(help_, help_.IndexOf(name), 64, 64, devicePixelRatioF());
    SetPicture(image, symbol, true);
    SetAutoSizePicture(image, symbol);
    image->setScaledContents(true);
}

void TMessageForm::SetMessage(const QString& text) {
    QString lines = text;
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Control<QLabel>("MsgBoxLabel")->setText(lines);
}

void TMessageForm::SetButtons(const QString& ok, const QString& abort) {
    auto* okButton = Control<QPushButton>("OKBtn");
    auto* abortButton = Control<QPushButton>("AbortBtn");
    okButton->setText(ok);
    abortButton->setText(abort);
    okButton->setVisible(true);
    abortButton->setVisible(true);
}

int TMessageForm::Execute() { return exec(); }

void TMessageForm::reject() { done(kAbort); }

// After the dialog's own show handling, which would otherwise centre the box on its owner.
void TMessageForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

// The box takes the size of its message: label, line and buttons below it, symbol centred
// on the left, the whole in the middle of the screen.
void TMessageForm::FormShow() {
    auto* label = Control<QLabel>("MsgBoxLabel");
    auto* image = Control<QLabel>("RemarkImage");
    const QSize text = QFontMetrics(label->font()).size(0, label->text());
    const MessageLayout l = LayOutMessage(text, image->size(), ScreenOf(this)->geometry());
    label->setGeometry(l.label);
    Control("MsgBoxQuest")->hide();
    Control("AbortBtn")->setGeometry(l.abortButton);
    Control("OKBtn")->setGeometry(l.okButton);
    QWidget* line = Control("Line");
    line->move(line->x(), l.lineTop);
    image->move(image->x(), l.imageTop);
    setGeometry(l.window);
}

}  // namespace orv::app
