#include "app/comparison_dialog.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "app/image_collection.h"
#include "app/look.h"
#include "app/qt_text.h"
#include "base/program_text.h"

namespace orv::app {

namespace {

using browser::FontRole;

constexpr int kIconSize = 64;
constexpr QMargins kCaptionMargins{10, 4, 18, 4};
constexpr QMargins kCellMargins{14, 4, 14, 4};
constexpr QMargins kHeaderMargins{14, 10, 14, 10};
// A cell's text breaks into lines beyond this width, so that one long sentence does not widen
// its column beyond the others.
constexpr int kWidestText = 240;
// Every other line a shade darker than the panel's grey, so that a row reads across.
const QColor kStripe{88, 88, 88};

QLabel* PanelLabel(const QString& name, const QString& text, FontRole role, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(PanelFont(role));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, PanelTextColour(role));
    label->setPalette(palette);
    return label;
}

void Paint(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The text with line breaks between words where a line would grow wider than `width`; a word
// wider on its own keeps a line of its own.
QString Wrapped(const QString& text, const QFont& font, int width) {
    const QFontMetrics metrics(font);
    QStringList lines;
    for (const QString& paragraph : text.split('\n')) {
        QString line;
        for (const QString& word : paragraph.split(' ', Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + ' ' + word;
            if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        lines << line;
    }
    return lines.join('\n');
}

// A thin line across the table between its blocks (effects, costs, the sums).
QFrame* Rule(QWidget* parent) {
    auto* rule = new QFrame(parent);
    rule->setFixedHeight(1);
    Paint(rule, kScrollBar);
    return rule;
}

// A row opens a block where it is the first of its kind after another kind.
bool OpensBlock(const std::vector<browser::ComparisonRow>& rows, std::size_t r) {
    if (r == 0) return false;
    const auto kind = rows[r].kind;
    const auto before = rows[r - 1].kind;
    return kind != before && kind != browser::ComparisonRowKind::Price;
}

}  // namespace

ComparisonDialog::ComparisonDialog(QWidget* mainForm, browser::ItemComparison table, const ImageCollection& images,
                                   bool fitScreen)
    : QDialog(mainForm), table_(std::move(table)) {
    setObjectName("ComparisonDialog");
    setWindowTitle(QtText(Tr("Window", "Items vergleichen")));
    setFont(LayoutFont("Segoe UI", 13));
    Paint(this, kGrey);

    content_ = new QWidget;
    content_->setObjectName("ComparisonTable");
    Paint(content_, kWindowFrame);
    auto* grid = new QGridLayout(content_);
    grid->setContentsMargins(0, 0, 0, 8);
    grid->setSpacing(0);
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    AddHeader(images);
    AddRows();

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("ComparisonScroll");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content_);
    Paint(scroll->viewport(), kWindowFrame);

    auto* copy = new QPushButton(QtText(Tr("Window", "Als Markdown kopieren")), this);
    copy->setObjectName("ComparisonCopyBtn");
    auto* close = new QPushButton(QtText(Tr("Window", "Schließen")), this);
    close->setObjectName("ComparisonCloseBtn");
    close->setDefault(true);
    for (QPushButton* button : {copy, close}) {
        button->setStyleSheet(kToggleStyle);
        button->setFixedHeight(28);
        // The caption whole, whatever the language makes of it.
        button->setMinimumWidth(std::max(120, button->fontMetrics().horizontalAdvance(button->text()) + 24));
    }
    connect(copy, &QPushButton::clicked, this, &ComparisonDialog::CopyMarkdown);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(copy);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);
    FitToTable(fitScreen);
}

void ComparisonDialog::AddHeader(const ImageCollection& images) {
    auto* grid = static_cast<QGridLayout*>(content_->layout());
    const qreal dpr = devicePixelRatioF();
    for (std::size_t i = 0; i < table_.items.size(); ++i) {
        const browser::ComparedItem& item = table_.items[i];
        const QString n = QString::number(i);
        auto* head = new QWidget(content_);
        auto* column = new QVBoxLayout(head);
        column->setContentsMargins(kHeaderMargins);
        column->setSpacing(2);
        auto* icon = new QLabel(head);
        icon->setObjectName("ComparisonIcon" + n);
        icon->setFixedSize(kIconSize, kIconSize);
        const int index = images.IndexOf(QtText(item.icon));
        if (index >= 0) icon->setPixmap(ScaledCollectionPixmap(images, index, kIconSize, kIconSize, dpr));
        column->addWidget(icon, 0, Qt::AlignHCenter);
        column->addSpacing(4);
        column->addWidget(PanelLabel("ComparisonName" + n, QtText(item.name), FontRole::Window, head), 0,
                          Qt::AlignHCenter);
        column->addWidget(PanelLabel("ComparisonRarity" + n, QtText(item.rarity), FontRole::Italic, head), 0,
                          Qt::AlignHCenter);
        column->addWidget(PanelLabel("ComparisonPlace" + n, QtText(item.place), FontRole::Highlight, head), 0,
                          Qt::AlignHCenter);
        column->addStretch(1);
        grid->addWidget(head, 0, static_cast<int>(i) + 1);
    }
    grid->addWidget(Rule(content_), 1, 0, 1, static_cast<int>(table_.items.size()) + 1);
}

void ComparisonDialog::AddRows() {
    auto* grid = static_cast<QGridLayout*>(content_->layout());
    const int columns = static_cast<int>(table_.items.size()) + 1;
    int line = 2;
    for (std::size_t r = 0; r < table_.rows.size(); ++r) {
        const browser::ComparisonRow& row = table_.rows[r];
        if (OpensBlock(table_.rows, r)) grid->addWidget(Rule(content_), line++, 0, 1, columns);
        const QString n = QString::number(r);
        QLabel* caption = PanelLabel("ComparisonCaption" + n, QtText(row.caption), FontRole::Plain, content_);
        caption->setContentsMargins(kCaptionMargins);
        std::vector<QLabel*> cells{caption};
        for (std::size_t i = 0; i < row.values.size(); ++i) {
            const bool best = std::find(row.best.begin(), row.best.end(), i) != row.best.end();
            QLabel* cell = PanelLabel("ComparisonCell" + n + "_" + QString::number(i), QtText(row.values[i]),
                                      FontRole::Plain, content_);
            if (best) {
                QFont bold = cell->font();
                bold.setBold(true);
                cell->setFont(bold);
            }
            cell->setText(Wrapped(cell->text(), cell->font(), kWidestText));
            cell->setContentsMargins(kCellMargins);
            cell->setAlignment(Qt::AlignCenter);
            cells.push_back(cell);
        }
        for (std::size_t c = 0; c < cells.size(); ++c) {
            if (r % 2 == 1) Paint(cells[c], kStripe);
            grid->addWidget(cells[c], line, static_cast<int>(c));
        }
        ++line;
    }
    grid->setRowStretch(line, 1);
}

// As large as the table wants, up to the room the screen has; the scroll area takes the rest.
void ComparisonDialog::FitToTable(bool fitScreen) {
    const QSize table = content_->sizeHint();
    const QMargins margins = layout()->contentsMargins();
    const int buttonRow = layout()->itemAt(1)->sizeHint().height();
    QSize wanted(table.width() + margins.left() + margins.right(),
                 table.height() + layout()->spacing() + buttonRow + margins.top() + margins.bottom());
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (fitScreen && screen) {
        // The window's frame takes some of the screen too.
        const QSize room = screen->availableGeometry().size() - QSize(16, 48);
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        if (wanted.width() > room.width()) wanted.rheight() += bar;
        if (wanted.height() > room.height()) wanted.rwidth() += bar;
        wanted = wanted.boundedTo(room);
    }
    resize(wanted);
}

void ComparisonDialog::CopyMarkdown() const {
    QGuiApplication::clipboard()->setText(QtText(browser::ComparisonMarkdown(table_)));
}

ComparisonDialog* ShowComparison(QWidget* mainForm, browser::ItemComparison table, const ImageCollection& images,
                                 bool fitScreen) {
    auto* dialog = new ComparisonDialog(mainForm, std::move(table), images, fitScreen);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->show();
    return dialog;
}

}  // namespace orv::app
