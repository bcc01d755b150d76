#include "commomtoolwidget.h"

#include "comboboxex.h"
#include "elidingcontrols.h"
#include "toolbuttons.h"
#include "tooltabslog.h"
#include "uifont.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CommomToolWidget::CommomToolWidget(QWidget *parent) : QFrame(parent)
{
    ToolTabKit::initResources();
    setObjectName(QStringLiteral("CommomToolWidget"));
    setContentsMargins(0, 0, 0, 0);

    m_contentLayout = new QHBoxLayout;
    m_contentLayout->setSpacing(10);
    m_contentLayout->setContentsMargins(0, 10, 0, 10);

    m_typeNameLabel = new QLabel(this);
    m_typeNameLabel->setStyleSheet(QStringLiteral("font:12px; color:rgb(167,167,167);"));
    m_typeNameLabel->hide();
    // Its 4 px margins apply only while the caption shows: a hidden caption
    // takes no room.
    m_captionRow = new QHBoxLayout;
    m_captionRow->setContentsMargins(0, 0, 0, 0);
    m_captionRow->addWidget(m_typeNameLabel, 0, Qt::AlignHCenter);

    m_horizontalLine = new QLabel(this);
    m_horizontalLine->setFixedHeight(1);
    m_horizontalLine->setStyleSheet(
        QStringLiteral("QLabel{border-image:url(:/Resource/Image/commentToolWidget/gradationHLineLarge.png);}"));
    m_horizontalLine->hide();

    m_verticalLine = new QLabel(this);
    m_verticalLine->setFixedWidth(1);
    m_verticalLine->setStyleSheet(
        QStringLiteral("QLabel{border-image:url(:/Resource/Image/commentToolWidget/line_v.png);}"));
    m_verticalLine->hide();

    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_contentLayout);
    column->addWidget(m_horizontalLine);
    column->addLayout(m_captionRow);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 0, 0, 0);
    layout->setSpacing(10);
    layout->addLayout(column);
    layout->addWidget(m_verticalLine);
}

void CommomToolWidget::addContentWidget(QWidget *widget)
{
    m_contentLayout->addWidget(widget, 0, Qt::AlignLeft | Qt::AlignBottom);
}

void CommomToolWidget::setTypeName(const QString &name)
{
    m_typeNameLabel->setText(name);
}

void CommomToolWidget::setTypeNameLabelIsVisible(bool visible)
{
    m_typeNameLabel->setVisible(visible);
    m_captionRow->setContentsMargins(0, visible ? 4 : 0, 0, visible ? 4 : 0);
}

void CommomToolWidget::setHorizontalLineIsVisible(bool visible)
{
    m_horizontalLine->setVisible(visible);
}

void CommomToolWidget::setVerticalLineIsVisible(bool visible)
{
    m_verticalLine->setVisible(visible);
}

namespace ToolTabKit {

namespace {

// Room of a tool button and of a combo tile: a 70 px content row.
constexpr int kTileHeight = 70;
constexpr int kImageHeight = 30;
constexpr int kComboWidth = 64;
constexpr int kComboHeight = 42;

int lineHeight(QLabel *label)
{
    label->ensurePolished();
    return QFontMetrics(label->font()).height();
}

// The gaps of a tool button around its image and text line: the design's
// 8, 10 and 8 px for a 14 px line; a higher line takes its room from all
// three in that proportion.
struct ToolGaps
{
    int line;
    int top;
    int between;
    int bottom;
};

ToolGaps toolGaps(int textLine)
{
    ToolGaps gaps;
    gaps.line = qMax(14, textLine);
    const int spare = qMax(0, kTileHeight - kImageHeight - gaps.line);
    gaps.top = spare * 8 / 26;
    gaps.between = spare * 10 / 26;
    gaps.bottom = spare - gaps.top - gaps.between;
    return gaps;
}

void fitToolButtonText(KVToolButton *button)
{
    const ToolGaps gaps = toolGaps(lineHeight(button->downLabel()));
    button->setDownLabelHeight(gaps.line);
    button->setTopToBottomBtnVlayoutMargins(0, gaps.top, 0, gaps.bottom);
    button->setTopToBottomBtnVlayoutSpace(gaps.between);
}

} // namespace

KVToolButton *makeToolButton(QWidget *page, const QString &text, const QString &normalImage,
                             const QString &disabledImage)
{
    auto *button = new KVToolButton(page, KVToolButton::TopImageBottomText);
    // The button grows with its text: longer translations are not cut.
    button->setTopToBottomBtnMaxWidth(QWIDGETSIZE_MAX / 2);
    button->setStrDownText(text);
    button->setUpLabelImg(normalImage, disabledImage);
    fitToolButtonText(button);
    return button;
}

void setToolText(KVToolButton *button, const QString &text)
{
    button->setToolTip(QString());
    button->setStrDownText(text);
}

ComboTile makeComboTile(QWidget *page, const char *styleProperty, const QString &caption)
{
    ComboTile tile;
    tile.button = new QPushButton(page);

    tile.comboBox = new ComboBoxEx(tile.button,
                                   QStringLiteral(":/Resource/Image/projectTab/btn_ArrowDown_normalDouble.png"),
                                   QStringLiteral(":/Resource/Image/projectTab/btn_ArrowUp_normalDouble.png"),
                                   QString());
    tile.comboBox->setFocusPolicy(Qt::NoFocus);
    tile.comboBox->setListViewWidth(150);
    tile.comboBox->setProperty(styleProperty, true);
    tile.comboBox->setFixedSize(kComboWidth, kComboHeight);

    tile.caption = new LabelEx(tile.button);
    tile.caption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    tile.caption->setStyleSheet(
        QStringLiteral("QLabel{background:transparent;color: rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";}"));
    setTileCaption(tile, caption);

    // A caption line higher than the design's takes its room from the gaps
    // and then from the combo box, never below what the combo box needs; the
    // caption then stands on the line of the tool buttons' texts.
    const int line = lineHeight(tile.caption);
    auto *layout = new QVBoxLayout(tile.button);
    if (3 + kComboHeight + 6 + line + 7 <= kTileHeight) {
        layout->setSpacing(6);
        layout->setContentsMargins(0, 3, 0, 7);
    } else {
        const int bottom = toolGaps(line).bottom;
        tile.comboBox->ensurePolished();
        const int combo =
            qBound(tile.comboBox->sizeHint().height(), kTileHeight - 3 - 2 - bottom - line, kComboHeight);
        tile.comboBox->setFixedHeight(combo);
        tile.caption->setFixedHeight(line);
        layout->setSpacing(2);
        layout->setContentsMargins(0, 3, 0, bottom);
    }
    auto *comboRow = new QHBoxLayout;
    comboRow->setSpacing(0);
    comboRow->setContentsMargins(0, 0, 0, 0);
    comboRow->addStretch();
    comboRow->addWidget(tile.comboBox);
    comboRow->addStretch();
    auto *captionRow = new QHBoxLayout;
    captionRow->setSpacing(0);
    captionRow->setContentsMargins(0, 0, 0, 0);
    captionRow->addStretch();
    captionRow->addWidget(tile.caption);
    captionRow->addStretch();
    layout->addLayout(comboRow);
    layout->addLayout(captionRow);
    return tile;
}

void setTileCaption(const ComboTile &tile, const QString &caption)
{
    tile.caption->ensurePolished();
    const int inner = qMax(kComboWidth, tile.caption->fontMetrics().horizontalAdvance(caption));
    tile.caption->setFixedWidth(inner);
    tile.comboBox->setFixedWidth(inner);
    tile.button->setFixedSize(inner + 2, kTileHeight);
    // The size is repeated in the sheet: the application's button rule (its
    // minimum height and padding) would otherwise shrink the tile to one line.
    const QString sheet =
        QStringLiteral("QPushButton{background:rgb(48,50,56);border:1px solid rgb(48,50,56);border-radius:5px;"
                       "padding:0px;min-width:%1px;max-width:%1px;min-height:%2px;max-height:%2px;}"
                       "QPushButton:hover{background:rgb(48,50,56);border:1px solid rgb(153,153,153);}"
                       "QPushButton:pressed{background:rgb(26,26,26);border:1px solid rgb(153,153,153);}")
            .arg(inner)
            .arg(kTileHeight - 2);
    // A new sheet re-polishes the tile with its combo box and every row of
    // its list; a caption of the same width changes nothing in it.
    if (tile.button->styleSheet() != sheet)
        tile.button->setStyleSheet(sheet);
    tile.caption->setText(caption);
}

void openComboPopup(ComboBoxEx *comboBox)
{
    if (!comboBox || comboBox->count() == 0)
        return;
    comboBox->showPopup();
}

QHBoxLayout *makePageLayout(QWidget *page)
{
    auto *layout = new QHBoxLayout(page);
    layout->setSpacing(0);
    layout->setContentsMargins(5, 0, 0, 0);
    return layout;
}

} // namespace ToolTabKit
