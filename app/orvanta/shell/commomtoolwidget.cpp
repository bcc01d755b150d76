#include "commomtoolwidget.h"

#include "comboboxex.h"
#include "elidingcontrols.h"
#include "toolbuttons.h"
#include "tooltabslog.h"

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

KVToolButton *makeToolButton(QWidget *page, const QString &text, const QString &normalImage,
                             const QString &disabledImage)
{
    auto *button = new KVToolButton(page, KVToolButton::TopImageBottomText);
    button->setStrDownText(text);
    button->setUpLabelImg(normalImage, disabledImage);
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
    tile.button->setFixedSize(66, 70);
    tile.button->setStyleSheet(QStringLiteral(
        "QPushButton{background:rgb(48,50,56);border:1px solid rgb(48,50,56);border-radius:5px;}"
        "QPushButton:hover{background:rgb(48,50,56);border:1px solid rgb(153,153,153);}"
        "QPushButton:pressed{background:rgb(26,26,26);border:1px solid rgb(153,153,153);}"));

    tile.comboBox = new ComboBoxEx(tile.button,
                                   QStringLiteral(":/Resource/Image/projectTab/btn_ArrowDown_normalDouble.png"),
                                   QStringLiteral(":/Resource/Image/projectTab/btn_ArrowUp_normalDouble.png"),
                                   QString());
    tile.comboBox->setFocusPolicy(Qt::NoFocus);
    tile.comboBox->setListViewWidth(150);
    tile.comboBox->setProperty(styleProperty, true);
    tile.comboBox->setFixedSize(64, 42);

    tile.caption = new LabelEx(tile.button);
    tile.caption->setFixedWidth(64);
    tile.caption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    tile.caption->setStyleSheet(
        QStringLiteral("QLabel{background:transparent;color: rgb(230,230,230);font-family: \"Noto Sans CJK SC\", \"DejaVu Sans\", sans-serif;}"));
    tile.caption->setText(caption);

    auto *layout = new QVBoxLayout(tile.button);
    layout->setSpacing(6);
    layout->setContentsMargins(0, 3, 0, 7);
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
