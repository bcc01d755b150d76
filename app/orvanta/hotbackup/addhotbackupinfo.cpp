/*
 * Builds a form with four spin boxes in which a main port and its backup port are each picked by a
 * 1-based sender number and port number. A change of a sender value adjusts the limit of the
 * matching port box. accept() has getHotBackUpInfo() read the boxes and run the checks, and the
 * first check that fails shows its warning and ends the attempt. The checks work on the card list,
 * pair list, screen keys and com name held by the dialog, so these have to be current beforehand.
 */
#include "addhotbackupinfo.h"

#include "devicebaseinfo.h"
#include "elidingcontrols.h"
#include "hotbackuptypes.h"
#include "inputcontrols.h"
#include "uifont.h"

#include <QAbstractButton>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace HotBackupRules;

// The cards are kept as plain pointers and are not deleted here, so they must stay alive while the
// dialog uses them. The pair list is a copy.
AddHotBackUpInfo::AddHotBackUpInfo(QList<DeviceBaseInfo *> cards, QList<BackUpParam> pairs, QWidget *parent)
    : OrvantaSpace::BareDialog(parent, {}), m_cards(cards), m_pairs(pairs)
{
    setWindowTitle(tr("添加"));
    setObjectName(QStringLiteral("AddHotBackUpInfo"));
    setStyleSheet(QStringLiteral(
        "#AddHotBackUpInfo{background-color: rgb(69, 69, 69);color: rgb(210,210,210);font-family: " UI_FONT_CSS_FAMILIES ";}"));
    setFixedSize(435, 225);

    auto *frame = new QFrame(this);
    frame->setStyleSheet(QStringLiteral("background-color: rgb(69, 69, 69);color: rgb(210,210,210);font-family: " UI_FONT_CSS_FAMILIES ";"));
    // Senders are named by device index plus one.
    int senderMax = 0;
    // The highest index counts, not the list size: indices 0, 1 and 3 give 4, so the number 3 can
    // be chosen though no card has it. Null entries are skipped.
    for (const DeviceBaseInfo *card : qAsConst(m_cards)) {
        if (card)
            senderMax = qMax(senderMax, int(card->getDeviceID()) + 1);
    }
    // Takes references to the member pointers, so each call fills in one label and one box. The
    // minimum of 1 keeps 0 out of the boxes.
    auto makeRow = [frame](LabelEx *&label, SpinBoxEx *&box) {
        label = new LabelEx(frame);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box = new SpinBoxEx(frame);
        box->setFixedSize(60, 20);
        box->setMinimum(1);
        auto *row = new QHBoxLayout;
        row->setSpacing(18);
        row->addWidget(label);
        row->addWidget(box);
        return row;
    };
    QHBoxLayout *mainSenderRow = makeRow(m_mainSenderLabel, m_mainSenderBox);
    QHBoxLayout *mainPortRow = makeRow(m_mainPortLabel, m_mainPortBox);
    QHBoxLayout *backupSenderRow = makeRow(m_backupSenderLabel, m_backupSenderBox);
    QHBoxLayout *backupPortRow = makeRow(m_backupPortLabel, m_backupPortBox);
    m_mainSenderBox->setMaximum(qMax(1, senderMax));
    m_backupSenderBox->setMaximum(qMax(1, senderMax));
    connect(m_mainSenderBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &AddHotBackUpInfo::on_MsenderIndexSpinBoxValueChanged);
    connect(m_backupSenderBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &AddHotBackUpInfo::on_SsenderIndexSpinBoxValueChanged);

    auto *first = new QHBoxLayout;
    first->addLayout(mainSenderRow);
    first->addLayout(backupSenderRow);
    auto *second = new QHBoxLayout;
    second->addLayout(mainPortRow);
    second->addLayout(backupPortRow);
    auto *frameColumn = new QVBoxLayout(frame);
    frameColumn->setSpacing(28);
    frameColumn->setContentsMargins(24, 30, 24, 30);
    frameColumn->addLayout(first);
    frameColumn->addLayout(second);

    using OrvantaSpace::TitleBar;
    if (QAbstractButton *close = titleBar()->titleButton(TitleBar::CloseButton))
        close->setToolTip(tr("关闭"));
    titleBar()->setTitleButtonIcon(TitleBar::CloseButton,
                                   QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
    titleBar()->setTitleButtonVisible(TitleBar::CustomButton, false);
    okButton()->setFixedSize(70, 30);
    okButton()->setProperty("class", QStringLiteral("Active"));
    cancelButton()->setFixedSize(70, 30);
    cancelButton()->setProperty("class", QStringLiteral("NoActive"));

    auto makeLine = [this] {
        auto *line = new QLabel(this);
        line->setFixedHeight(2);
        line->setStyleSheet(QStringLiteral("background-color:rgb(8,7,12);"));
        return line;
    };
    auto *column = new QVBoxLayout;
    column->setSpacing(8);
    column->setContentsMargins(4, 0, 4, 0);
    column->addWidget(makeLine());
    column->addWidget(frame);
    column->addWidget(makeLine());
    column->addStretch();
    setLayout(column);

    // The sender slots run only when a value changes, so the port limit of a lone card is set
    // directly. A count of 0 still gives the valid range 1 to 1.
    if (m_cards.size() == 1 && m_cards.first()) {
        const int ports = m_cards.first()->getPortCount();
        m_mainPortBox->setRange(1, qMax(1, ports));
        m_backupPortBox->setRange(1, qMax(1, ports));
    }
    // Has to follow setRange(), which may cap it. On a lone card with one port the box cuts 2 to
    // 1, and getHotBackUpInfo() then refuses the pair as naming one port twice.
    m_backupPortBox->setValue(2);
    updateLanguage();
}

void AddHotBackUpInfo::updateLanguage()
{
    m_mainSenderLabel->setText(tr("主发送卡序号"));
    m_mainPortLabel->setText(tr("主网口序号"));
    m_backupSenderLabel->setText(tr("备份发送卡序号"));
    m_backupPortLabel->setText(tr("备份网口序号"));
    okButton()->setText(tr("添加"));
    cancelButton()->setText(tr("关闭"));
}

// Fits a port box to the sender number just chosen. A count of 0 leaves the old limits in place,
// as a maximum of 0 would undercut the minimum of 1. When the count shrinks, the box cuts its
// value: port 8 becomes 4 on a sender with four ports.
void AddHotBackUpInfo::followSender(int value, SpinBoxEx *portBox)
{
    const int ports = portCountOf(m_cards, QString::number(value));
    if (ports != 0) {
        portBox->setMaximum(ports);
        portBox->setMinimum(1);
    }
}

void AddHotBackUpInfo::on_MsenderIndexSpinBoxValueChanged(int value)
{
    followSender(value, m_mainPortBox);
}

void AddHotBackUpInfo::on_SsenderIndexSpinBoxValueChanged(int value)
{
    followSender(value, m_backupPortBox);
}

// The base accept() is not called, and m_pairs does not grow here. The receiver of the signal has
// to pass the new list back through setLsBackDatas(), or the next checks will not know this pair.
void AddHotBackUpInfo::accept()
{
    BackUpParam param;
    if (getHotBackUpInfo(&param))
        emit signals_addHotbackUpData(param);
}

// Fills param only after all checks have passed, so a false result leaves it unchanged. A null
// param is allowed and turns the call into a pure check, warnings included.
bool AddHotBackUpInfo::getHotBackUpInfo(BackUpParam *param)
{
    const int sm = m_mainSenderBox->value();
    const int pm = m_mainPortBox->value();
    const int sb = m_backupSenderBox->value();
    const int pb = m_backupPortBox->value();
    if (sm == sb && pm == pb) {
        HotBackup::warning(this, tr("主网口信息不能与备份网口信息相同!"));
        return false;
    }
    // The box limit may belong to an earlier sender, because followSender() keeps it when the
    // count is 0, so the port is compared with the count again.
    if (pm > portCountOf(m_cards, QString::number(sm))) {
        HotBackup::warning(this, tr("主网口序号已超过主发送卡网口总数!"));
        return false;
    }
    if (pb > portCountOf(m_cards, QString::number(sb))) {
        HotBackup::warning(this, tr("备份网口序号已超过备份发送卡网口总数!"));
        return false;
    }
    const QString msText = QString::number(sm);
    const QString mpText = QString::number(pm);
    const QString ssText = QString::number(sb);
    const QString spText = QString::number(pb);
    if (sm == 0 || pm == 0 || sb == 0 || pb == 0) {
        HotBackup::warning(this, tr("不能为0!"));
        return false;
    }
    // The || chain stops at the first failure, so the user gets one warning. An exact duplicate is
    // reported before the broader clashes that the last two checks look for.
    if (!checkSenderPortNum(msText, ssText) || !checkSportWithScreen(ssText, spText)
        || !checkMportAndSPortIsSame(msText, ssText, mpText, spText) || !checkMportHasExisted(msText, ssText, mpText)
        || !checkSportHasExisted(ssText, msText, spText))
        return false;
    if (param) {
        param->mainSenderNumber = msText;
        param->mainPortNumber = mpText;
        param->backupSenderNumber = ssText;
        param->backupPortNumber = spText;
        param->selected = false;
    }
    return true;
}

bool AddHotBackUpInfo::checkSenderPortNum(const QString &mainSender, const QString &backupSender)
{
    if (m_cards.isEmpty())
        return true;
    if (portCountOf(m_cards, mainSender) == 1 || portCountOf(m_cards, backupSender) == 1) {
        HotBackup::warning(this, tr("网口数为1的发送卡不能备份!"));
        return false;
    }
    return true;
}

// The key takes zero-based numbers, so sender 2 and port 3 are looked up as 1 and 2 under the
// current com name. The keys in m_lsWithScreen have to be built the same way.
bool AddHotBackUpInfo::checkSportWithScreen(const QString &backupSender, const QString &backupPort)
{
    const QString key = HotBackup::screenPortKey(m_currentCom, HotBackup::textValue(backupSender) - 1,
                                                 HotBackup::textValue(backupPort) - 1);
    if (m_lsWithScreen.contains(key)) {
        HotBackup::warning(this, tr("备份网口已配屏!"));
        return false;
    }
    return true;
}

bool AddHotBackUpInfo::checkMportAndSPortIsSame(const QString &mainSender, const QString &backupSender,
                                                const QString &mainPort, const QString &backupPort)
{
    for (const BackUpParam &pair : qAsConst(m_pairs)) {
        if (samePair(pair, mainSender, mainPort, backupSender, backupPort)) {
            HotBackup::warning(this, tr("该冗余信息已存在，请重新填写!"));
            return false;
        }
    }
    return true;
}

// A card listed as a backup cannot be the main card of a pair that spans two cards. With 1/1
// backed by 2/1 in the list, 2/3 backed by 1/4 is refused here, while 2/3 backed by 2/4 stays on
// one card and goes on to the port test.
bool AddHotBackUpInfo::checkMportHasExisted(const QString &mainSender, const QString &backupSender,
                                            const QString &mainPort)
{
    for (const BackUpParam &pair : qAsConst(m_pairs)) {
        if (sameText(pair.backupSenderNumber, mainSender) && !sameText(mainSender, backupSender)) {
            HotBackup::warning(this, tr("备份发送卡不能作为主发送卡!"));
            return false;
        }
        if (holdsPort(pair, mainSender, mainPort)) {
            HotBackup::warning(this, tr("主网口信息已在列表中!"));
            return false;
        }
    }
    return true;
}

// The reverse rule: a card listed as a main card cannot back up a different card. With 1/1 backed
// by 2/1 in the list, 3/1 backed by 1/2 is refused.
bool AddHotBackUpInfo::checkSportHasExisted(const QString &backupSender, const QString &mainSender,
                                            const QString &backupPort)
{
    for (const BackUpParam &pair : qAsConst(m_pairs)) {
        if (sameText(pair.mainSenderNumber, backupSender) && !sameText(mainSender, backupSender)) {
            HotBackup::warning(this, tr("主发送卡不能作为备份发送卡!"));
            return false;
        }
        if (holdsPort(pair, backupSender, backupPort)) {
            HotBackup::warning(this, tr("备份网口信息已在列表中!"));
            return false;
        }
    }
    return true;
}
