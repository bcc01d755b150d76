// The checks a changed cell of the hot-backup table must pass.
#include "devicebaseinfo.h"
#include "hotbackupdialog.h"
#include "shell/tablewidgetcustom.h"

#include <QRegularExpression>

using namespace HotBackupRules;

namespace {
// Device indexes run from 0 to 254; 255 names no card.
constexpr int kLargestSender = 255;
} // namespace

bool HotBackUpDialog::checkIsNum(QTableWidgetItem *item) const
{
    // A null item counts as not a number, so DataIsLegal can pass its item on untested.
    if (!item)
        return false;
    // At least one digit from 1 to 9 is required, since cells count from 1: "10" and "007" match,
    // while "0", "00", "-1", "1.5" and an empty text do not.
    static const QRegularExpression number(QStringLiteral("^[0-9]*[1-9][0-9]*$"));
    return number.match(item->text()).hasMatch();
}

void HotBackUpDialog::resetNum(int column, int row, QTableWidgetItem *item)
{
    // Outside the stored rows or the four columns there is no earlier text to put back, and the
    // cell keeps what it shows.
    if (!item || row < 0 || row >= m_currentRows.size() || column < 0 || column > 3)
        return;
    // This changes the item, which makes the table report a changed cell; refuse blocks the
    // table's signals around it.
    item->setText(fieldOf(m_currentRows.at(row), column));
}

bool HotBackUpDialog::senderIndexIsLegal(const QString &sender) const
{
    return cardOf(currentCards(), sender) != nullptr;
}

bool HotBackUpDialog::portIndexIsLegal(const QString &sender, const QString &port, bool mainSide)
{
    // Looked up again although the card's own cell was checked before, because the list of cards
    // may differ by now and getPortCount() needs a card.
    const DeviceBaseInfo *card = cardOf(currentCards(), sender);
    if (!card) {
        HotBackup::warning(this, tr("该设备已经不存在!"));
        return false;
    }
    // The text counts from 1, so the port count itself is still valid: with 4 ports, 4 passes and
    // 5 is refused.
    if (HotBackup::textValue(port) > card->getPortCount()) {
        HotBackup::warning(this, mainSide ? tr("主网口序号已超过主发送卡网口总数!")
                                              : tr("备份网口序号已超过备份发送卡网口总数!"));
        return false;
    }
    return true;
}

bool HotBackUpDialog::backUpInfoIsSame(const QString &ms, const QString &mp, const QString &ss, const QString &sp,
                                       int row) const
{
    // The edited row would otherwise be compared with itself. A row of -1 leaves none out, which
    // suits a pair that is not in the list yet.
    for (int other = 0; other < m_currentRows.size(); ++other) {
        if (other != row && samePair(m_currentRows.at(other), ms, mp, ss, sp))
            return false;
    }
    return true;
}

bool HotBackUpDialog::portInfoIsSame(const QString &ms, const QString &mp, const QString &ss,
                                     const QString &sp) const
{
    // Only card and port together make a clash: 1/2 backed up by 1/2 is refused, 1/2 backed up by
    // 1/3 passes, so a card may back up its own ports.
    return !(sameText(ms, ss) && sameText(mp, sp));
}

bool HotBackUpDialog::checkPortIsExisted(const QString &sender, const QString &port, int row) const
{
    // Looks for the port in the other rows only; a clash between the two sides of the edited row
    // is left to portInfoIsSame.
    for (int other = 0; other < m_currentRows.size(); ++other) {
        if (other != row && holdsPort(m_currentRows.at(other), sender, port))
            return false;
    }
    return true;
}

bool HotBackUpDialog::checkMsenderIsExisted(const QString &ms, const QString &ss, int row) const
{
    // A pair within one card gives that card both roles, so the rule on roles is not applied to
    // it.
    if (sameText(ms, ss))
        return true;
    // Keeps a card that serves as backup in another row from becoming a main card here: if a row
    // has 1 backed up by 2, typing 2 as main beside backup 3 gives false.
    for (int other = 0; other < m_currentRows.size(); ++other) {
        if (other != row && sameText(m_currentRows.at(other).backupSenderNumber, ms))
            return false;
    }
    return true;
}

bool HotBackUpDialog::checkSsenderIsExisted(const QString &ms, const QString &ss, int row) const
{
    if (sameText(ms, ss))
        return true;
    // The mirror of checkMsenderIsExisted: if another row has main card 1, typing 1 as backup
    // beside main 3 gives false.
    for (int other = 0; other < m_currentRows.size(); ++other) {
        if (other != row && sameText(m_currentRows.at(other).mainSenderNumber, ss))
            return false;
    }
    return true;
}

bool HotBackUpDialog::checkSportWithScreen(const QString &ss, const QString &sp) const
{
    // Cells count from 1 and the keys from 0, so card 2, port 3 is looked up as 1 and 2 under the
    // current communication port.
    return !m_lsWithScreen.contains(
        HotBackup::screenPortKey(currentPort(), HotBackup::textValue(ss) - 1, HotBackup::textValue(sp) - 1));
}

bool HotBackUpDialog::checkSenderPortNum(const QString &sender) const
{
    const DeviceBaseInfo *card = cardOf(currentCards(), sender);
    // A missing card passes here on purpose of order: DataIsLegal asks senderIndexIsLegal next,
    // and that refusal carries the fitting message.
    return !card || card->getPortCount() != 1;
}

void HotBackUpDialog::refuse(int row, int column, QTableWidgetItem *item, const QString &message)
{
    // Without the block, putting the old text back would emit itemChanged and run the checks again
    // on a value nobody typed.
    m_table->blockSignals(true);
    // The old text returns before the message box opens, so the refused value is no longer in the
    // table while the box waits.
    resetNum(column, row, item);
    if (!message.isEmpty())
        HotBackup::warning(this, message);
    m_table->blockSignals(false);
}

bool HotBackUpDialog::DataIsLegal(int row, int column, QTableWidgetItem *item)
{
    // The second test keeps the value at 1 or more, on which the later steps from 1-based to
    // 0-based numbers rely.
    if (!checkIsNum(item) || HotBackup::textValue(item->text()) < 1) {
        refuse(row, column, item, tr("只能输入数字!"));
        return false;
    }
    // Cells with no stored pair need only be numeric; the test also guards the at(row) below.
    if (column < 0 || column > 3 || row < 0 || row >= m_currentRows.size())
        return true;
    // Leading zeros are dropped, so that 007 and 7 are the same index.
    const QString typed = QString::number(HotBackup::textValue(item->text()));
    if (typed != item->text()) {
        m_table->blockSignals(true);
        item->setText(typed);
        m_table->blockSignals(false);
    }
    // The pair still holds the texts from before the edit. Each case puts the typed text in place
    // of its own column and takes the other three from here.
    const BackUpParam &pair = m_currentRows.at(row);
    const QString sm = pair.mainSenderNumber;
    const QString pm = pair.mainPortNumber;
    const QString sb = pair.backupSenderNumber;
    const QString pb = pair.backupPortNumber;
    const QString same = tr("冗余信息已存在，请重新填写!");
    const QString samePort = tr("主网口信息不能与备份网口信息相同!");
    switch (column) {
    case 0:
        // Above 255 the old text comes back without a message; 255 itself goes on, being index
        // 254. The comma lets one statement call the void refuse and return false.
        if (HotBackup::textValue(typed) > kLargestSender)
            return refuse(row, column, item, QString()), false;
        if (!checkSenderPortNum(typed))
            return refuse(row, column, item, tr("网口数为1的发送卡不能备份!")), false;
        if (!senderIndexIsLegal(typed))
            return refuse(row, column, item, tr("主发送卡不存在!")), false;
        if (!backUpInfoIsSame(typed, pm, sb, pb, row))
            return refuse(row, column, item, same), false;
        if (!portInfoIsSame(typed, pm, sb, pb))
            return refuse(row, column, item, samePort), false;
        if (!checkPortIsExisted(typed, pm, row))
            return refuse(row, column, item, tr("主网口信息已在列表中!")), false;
        // Asked only when a card cell changes, because a new port number leaves the roles of the
        // cards as they were.
        if (!checkMsenderIsExisted(typed, sb, row))
            return refuse(row, column, item, tr("备份发送卡不能作为主发送卡!")), false;
        break;
    case 1:
        // portIndexIsLegal has shown its own warning by now, so the empty message makes refuse
        // just restore the cell.
        if (!portIndexIsLegal(sm, typed, true))
            return refuse(row, column, item, QString()), false;
        if (!backUpInfoIsSame(sm, typed, sb, pb, row))
            return refuse(row, column, item, same), false;
        if (!portInfoIsSame(sm, typed, sb, pb))
            return refuse(row, column, item, samePort), false;
        if (!checkPortIsExisted(sm, typed, row))
            return refuse(row, column, item, tr("主网口信息已在列表中!")), false;
        break;
    case 2:
        if (HotBackup::textValue(typed) > kLargestSender)
            return refuse(row, column, item, QString()), false;
        if (!checkSenderPortNum(typed))
            return refuse(row, column, item, tr("网口数为1的发送卡不能备份!")), false;
        if (!senderIndexIsLegal(typed))
            return refuse(row, column, item, tr("备份发送卡不存在!")), false;
        if (!backUpInfoIsSame(sm, pm, typed, pb, row))
            return refuse(row, column, item, same), false;
        if (!portInfoIsSame(sm, pm, typed, pb))
            return refuse(row, column, item, samePort), false;
        if (!checkPortIsExisted(typed, pb, row))
            return refuse(row, column, item, tr("备份网口信息已在列表中!")), false;
        if (!checkSsenderIsExisted(sm, typed, row))
            return refuse(row, column, item, tr("主发送卡不能作为备份发送卡!")), false;
        // The key joins card and port, so a change to either backup cell needs this test; the main
        // side has none.
        if (!checkSportWithScreen(typed, pb))
            return refuse(row, column, item, tr("备份网口已配屏!")), false;
        break;
    case 3:
        if (!portIndexIsLegal(sb, typed, false))
            return refuse(row, column, item, QString()), false;
        if (!backUpInfoIsSame(sm, pm, sb, typed, row))
            return refuse(row, column, item, same), false;
        if (!portInfoIsSame(sm, pm, sb, typed))
            return refuse(row, column, item, samePort), false;
        if (!checkPortIsExisted(sb, typed, row))
            return refuse(row, column, item, tr("备份网口信息已在列表中!")), false;
        if (!checkSportWithScreen(sb, typed))
            return refuse(row, column, item, tr("备份网口已配屏!")), false;
        break;
    default:
        break;
    }
    return true;
}
