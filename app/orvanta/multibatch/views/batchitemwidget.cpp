#include "batchitemwidget.h"

#include "controlsutil.h"
#include "elidingcontrols.h"
#include "multibatchviewsupport.h"
#include "titlebar.h"

#include <QAbstractButton>
#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {
QString batchListStyleSheet()
{
    return MultiBatchViews::styleSheetText(QStringLiteral(":/multibatchresource/style/multibatchinfolist.css"),
                                           false);
}

void restyle(QWidget *widget, const QString &styleSheet)
{
    widget->setStyleSheet(styleSheet);
}
} // namespace

BatchItemWidget::BatchItemWidget(QWidget *parent) : QFrame(parent)
{
    setFixedSize(RowWidth, RowHeight);
    buildUI();
    m_menu = new QMenu(this);
    m_delAction = m_menu->addAction(tr("删除"));
    m_renameAction = m_menu->addAction(tr("重命名"));
    connect(m_delAction, &QAction::triggered, this, &BatchItemWidget::slot_delActionTriggered);
    connect(m_renameAction, &QAction::triggered, this, &BatchItemWidget::slot_renameActionTriggered);
    setObjectName(QStringLiteral("BatchItemWidgetNormal"));
    m_styleSheet = batchListStyleSheet();
    setStyleSheet(m_styleSheet);
    installEventFilter(this);
    m_lineEdit->installEventFilter(this);
    m_renameDialog = new RenameBatchItemDialog(this);
    m_uuid = QUuid::createUuid();
}

BatchItemWidget::~BatchItemWidget()
{
    delete m_menu;
    m_menu = nullptr;
}

int BatchItemWidget::lineEditWidthWithoutButtons() const
{
    return RowWidth - m_checkBoxSize - 2 * m_itemMargin - m_itemSpacing;
}

int BatchItemWidget::lineEditWidthWithButtons() const
{
    return RowWidth - m_checkBoxSize - 2 * m_btnSize - 2 * m_itemMargin - 3 * m_itemSpacing;
}

void BatchItemWidget::buildUI()
{
    m_checkBox = new QCheckBox(this);
    m_checkBox->setObjectName(QStringLiteral("BatchItemCheckBox"));
    m_checkBox->setFixedSize(m_checkBoxSize, m_checkBoxSize);
    connect(m_checkBox, &QCheckBox::clicked, this, &BatchItemWidget::slot_checkBoxClicked);
    m_lineEdit = new QLineEdit(this);
    m_lineEdit->setFixedSize(lineEditWidthWithoutButtons(), 34);
    m_lineEdit->setFocusPolicy(Qt::NoFocus);
    m_lineEdit->setObjectName(QStringLiteral("BatchItemLineEditNormal"));
    m_lineEdit->setContextMenuPolicy(Qt::NoContextMenu);
    m_lineEdit->setMaxLength(32);
    connect(m_lineEdit, &QLineEdit::returnPressed, this, &BatchItemWidget::slot_lineEditReturnPressed);
    m_fixBtn = new QToolButton(this);
    m_fixBtn->setFixedSize(m_btnSize, m_btnSize);
    m_fixBtn->setProperty("class", QStringLiteral("UnFixBtn"));
    m_fixBtn->setToolTip(tr("固定"));
    connect(m_fixBtn, &QToolButton::clicked, this, &BatchItemWidget::slot_fixBtnClicked);
    m_delBtn = new QToolButton(this);
    m_delBtn->setFixedSize(m_btnSize, m_btnSize);
    m_delBtn->setProperty("class", QStringLiteral("DelBtn"));
    m_delBtn->setToolTip(tr("删除"));
    connect(m_delBtn, &QToolButton::clicked, this, &BatchItemWidget::slot_delBtnClicked);
    m_fixBtn->hide();
    m_delBtn->hide();
    m_itemLayout = new QHBoxLayout(this);
    m_itemLayout->setSpacing(m_itemSpacing);
    m_itemLayout->setContentsMargins(m_itemMargin, 0, m_itemMargin, 0);
    m_itemLayout->addWidget(m_checkBox);
    m_itemLayout->addWidget(m_lineEdit);
    m_itemLayout->addWidget(m_fixBtn);
    m_itemLayout->addWidget(m_delBtn);
    m_itemLayout->addStretch();
}

void BatchItemWidget::setBatchItemText(const QString &text)
{
    m_batchItemText = text;
    const QFontMetrics metrics(m_lineEdit->font());
    const int width = m_lineEdit->width();
    m_lineEdit->setToolTip(metrics.horizontalAdvance(text) > width ? text : QString());
    m_lineEdit->setText(metrics.elidedText(text, Qt::ElideRight, width));
}

void BatchItemWidget::applyNames(const QString &row, const QString &edit)
{
    setObjectName(row);
    m_lineEdit->setObjectName(edit);
    setStyleSheet(m_styleSheet);
}

void BatchItemWidget::setBatchItemPressed(bool pressed)
{
    m_isPressed = pressed;
    if (pressed)
        applyNames(QStringLiteral("BatchItemWidgetPressed"), QStringLiteral("BatchItemLineEditPressed"));
    else
        applyNames(QStringLiteral("BatchItemWidgetNormal"), QStringLiteral("BatchItemLineEditNormal"));
}

void BatchItemWidget::setBatchItemChecked(bool checked)
{
    m_isChecked = checked;
    m_checkBox->setChecked(checked);
}

void BatchItemWidget::setBatchItemFixed(bool fixed)
{
    m_isFixed = fixed;
    m_fixBtn->setProperty("class", fixed ? QStringLiteral("FixBtn") : QStringLiteral("UnFixBtn"));
    restyle(m_fixBtn, m_styleSheet);
}

void BatchItemWidget::setFixBtnIsVisible(bool visible)
{
    m_fixBtn->setVisible(visible);
}

void BatchItemWidget::setDelBtnDisabeld(bool disabled)
{
    m_delBtn->setDisabled(disabled);
    m_delAction->setDisabled(disabled);
}

void BatchItemWidget::enterEvent(QEvent *event)
{
    QFrame::enterEvent(event);
    if (m_bIsLoadFromFile) {
        m_fixBtn->hide();
        m_delBtn->hide();
        m_lineEdit->setFixedWidth(lineEditWidthWithoutButtons());
    } else {
        m_fixBtn->show();
        m_delBtn->show();
        m_lineEdit->setFixedWidth(lineEditWidthWithButtons());
    }
    setBatchItemText(m_batchItemText);
    if (!m_isPressed)
        applyNames(QStringLiteral("BatchItemWidgetHover"), QStringLiteral("BatchItemLineEditHover"));
    else
        setStyleSheet(m_styleSheet);
}

void BatchItemWidget::leaveEvent(QEvent *event)
{
    QFrame::leaveEvent(event);
    if (m_bIsLoadFromFile) {
        m_fixBtn->hide();
        m_delBtn->hide();
        m_lineEdit->setFixedWidth(lineEditWidthWithoutButtons());
    } else {
        m_delBtn->hide();
        if (m_isFixed) {
            m_fixBtn->show();
            m_lineEdit->setFixedWidth(lineEditWidthWithButtons());
        } else {
            m_fixBtn->hide();
            m_lineEdit->setFixedWidth(lineEditWidthWithoutButtons());
        }
        m_lineEditHasFocus = false;
    }
    setBatchItemText(m_batchItemText);
    if (!m_isPressed)
        applyNames(QStringLiteral("BatchItemWidgetNormal"), QStringLiteral("BatchItemLineEditNormal"));
    else
        setStyleSheet(m_styleSheet);
}

bool BatchItemWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != this && watched != m_lineEdit)
        return QFrame::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton)
            m_isDoubleClicked = false;
        QTimer::singleShot(200, this, &BatchItemWidget::slot_lineEditDoubleClickTimeOut);
        if (!m_bIsLoadFromFile && mouse->button() == Qt::RightButton) {
            m_menu->popup(mouse->globalPos());
            return true;
        }
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (watched == m_lineEdit && !m_bIsLoadFromFile) {
            m_isDoubleClicked = true;
            m_lineEdit->setFocus(Qt::OtherFocusReason);
            m_lineEdit->setText(m_batchItemText);
            m_lineEditHasFocus = true;
            emit signal_selectedCurrentItem(this);
        }
        break;
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}

void BatchItemWidget::slot_lineEditDoubleClickTimeOut()
{
    if (!m_isDoubleClicked)
        emit signal_selectedCurrentItem(this);
}

void BatchItemWidget::slot_checkBoxClicked()
{
    m_isChecked = m_checkBox->checkState() == Qt::Checked;
    emit signal_checkBoxClicked(this);
}

void BatchItemWidget::slot_fixBtnClicked()
{
    setBatchItemFixed(!m_isFixed);
    emit signal_fixBtnClicked(this);
}

void BatchItemWidget::slot_delBtnClicked()
{
    emit signal_delBtnClicked(this);
}

void BatchItemWidget::slot_delActionTriggered()
{
    // Off while an adjustment runs, however the action is reached.
    if (!m_delAction->isEnabled())
        return;
    emit signal_delBtnClicked(this);
}

void BatchItemWidget::slot_lineEditReturnPressed()
{
    m_lineEditHasFocus = false;
    emit signal_batchItemsName(this);
    const QString name = m_lineEdit->text();
    if (!MultiBatchViews::acceptBatchName(window(), name, m_batchItemNameList, &m_batchItemText))
        return;
    setBatchItemText(name);
    emit signal_batchItemNameChanged(m_batchItemText, this);
}

void BatchItemWidget::slot_renameActionTriggered()
{
    emit signal_batchItemsName(this);
    m_renameDialog->setBatchItemNameList(m_batchItemNameList);
    m_renameDialog->setCurrentName(m_batchItemText);
    if (MultiBatchViews::execDialog(m_renameDialog) == QDialog::Accepted) {
        setBatchItemText(m_renameDialog->getCurrentName());
        emit signal_batchItemNameChanged(m_batchItemText, this);
    }
}

BatchNameDialogBase::BatchNameDialogBase(QWidget *parent, const QString &title, const QString &objectName,
                                         const QString &label)
    : OrvantaSpace::BareDialog(parent, {})
{
    setFixedSize(390, 220);
    setWindowTitle(title);
    setObjectName(objectName);
    setOKButtonVisible(false);
    setCancelButtonVisible(false);
    m_titleBar->setProperty("class", QStringLiteral("DialogTitleBar"));
    m_closeBtn = m_titleBar->titleButton(4);
    if (m_closeBtn)
        m_closeBtn->setToolTip(tr("关闭"));
    m_titleBar->setTitleButtonIcon(4, QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
    m_titleBar->setTitleButtonVisible(0, false);

    m_buttonLayout->setSpacing(20);
    m_buttonLayout->setContentsMargins(20, 10, 20, 10);
    // 70 by 30, or as wide as the language's text needs in the style.
    m_confirmBtn = new QPushButton(tr("确定"), this);
    m_confirmBtn->setProperty("class", QStringLiteral("Active"));
    m_confirmBtn->setFixedSize(Controls::buttonWidthFor(m_confirmBtn, m_confirmBtn->text(), 70), 30);
    // Return confirms through keyPressEvent only, never a second time through
    // a default button.
    m_confirmBtn->setAutoDefault(false);
    connect(m_confirmBtn, &QPushButton::clicked, this, &BatchNameDialogBase::slot_confirmBtnClicked);
    m_cancelBtn = new QPushButton(tr("取消"), this);
    m_cancelBtn->setProperty("class", QStringLiteral("NoActive"));
    m_cancelBtn->setFixedSize(Controls::buttonWidthFor(m_cancelBtn, m_cancelBtn->text(), 70), 30);
    m_cancelBtn->setAutoDefault(false);
    connect(m_cancelBtn, &QPushButton::clicked, this, &BatchNameDialogBase::reject);
    m_buttonLayout->addWidget(m_confirmBtn);
    m_buttonLayout->addWidget(m_cancelBtn);

    auto *topLine = new QLabel(this);
    topLine->setProperty("class", QStringLiteral("DialogSpiltLine"));
    topLine->setFixedHeight(2);
    auto *bottomLine = new QLabel(this);
    bottomLine->setProperty("class", QStringLiteral("DialogSpiltLine"));
    bottomLine->setFixedHeight(2);
    m_nameLabel = new LabelEx(this);
    m_nameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_nameLabel->setFixedHeight(Controls::textHeightFor(m_nameLabel, label, 20));
    m_nameLabel->setText(label);
    // 100 pixels, or what the language's caption needs: the dialog grows
    // by as much.
    const int captionWidth = Controls::fitTextColumn({m_nameLabel}, 100);
    m_nameLineEdit = new QLineEdit(this);
    m_nameLineEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_nameLineEdit->setFixedWidth(205);
    m_nameLineEdit->setProperty("class", QStringLiteral("UnderLine"));
    m_nameLineEdit->setText(defaultBatchName(1));
    m_nameLineEdit->setMaxLength(32);
    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(16);
    nameRow->setContentsMargins(32, 50, 32, 50);
    nameRow->addWidget(m_nameLabel);
    nameRow->addWidget(m_nameLineEdit);
    nameRow->addStretch();
    auto *body = new QVBoxLayout;
    body->setSpacing(0);
    body->setContentsMargins(4, 0, 4, 0);
    body->addWidget(topLine);
    body->addLayout(nameRow);
    body->addWidget(bottomLine);
    setLayout(body);
    setFixedSize(390 + captionWidth - 100, 220);
}

QString BatchNameDialogBase::defaultBatchName(int number)
{
    return tr("样本批次%1").arg(number);
}

void BatchNameDialogBase::slot_confirmBtnClicked()
{
    if (MultiBatchViews::acceptBatchName(this, m_nameLineEdit->text(), m_batchItemNameList, ownName()))
        accept();
}

AddBatchItemDialog::AddBatchItemDialog(QWidget *parent)
    : BatchNameDialogBase(parent, tr("批次名称"), QStringLiteral("AddBatchItemDialog"), tr("批次名称："))
{
}

void AddBatchItemDialog::setLineEditText(const QString &text)
{
    m_nameLineEdit->setText(text);
}

QString AddBatchItemDialog::getBatchItemNameText() const
{
    return m_nameLineEdit->text();
}

void AddBatchItemDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        slot_confirmBtnClicked();
    BatchNameDialogBase::keyPressEvent(event);
}

RenameBatchItemDialog::RenameBatchItemDialog(QWidget *parent)
    : BatchNameDialogBase(parent, tr("批次重命名"), QStringLiteral("RenameBatchItemDialog"), tr("重命名："))
{
}

void RenameBatchItemDialog::setCurrentName(const QString &name)
{
    m_currentName = name;
    m_nameLineEdit->setText(name);
}

QString RenameBatchItemDialog::getCurrentName() const
{
    return m_nameLineEdit->text();
}
