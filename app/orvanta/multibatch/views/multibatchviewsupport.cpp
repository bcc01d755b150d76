/*
 * Supports the multi-batch views with resource loading, matching of areas to receiving cards,
 * batch name checks and modal boxes. Areas are matched in two ways that must agree:
 * areaOnCabinetCard compares field by field, while CardAreaIndex joins the same fields into a hash
 * key. A box call asks a process-wide hook first and opens the real box when none is set, so
 * callers need no code of their own for either case. Style sheet text is read after the resources
 * have been registered.
 */
#include "multibatchviewsupport.h"

#include "batchmodelmanager.h"
#include "cabinetinfo.h"
#include "custommessagebox.h"
#include "multibatchdata.h"
#include "readfiletostring.h"

#include <QCoreApplication>
#include <QDialog>

// Kept outside the namespace because Q_INIT_RESOURCE declares the resource's init function where
// it is used; inside MultiBatchViews it would refer to a namespaced function that does not exist.
static void initMultiBatchResource()
{
    Q_INIT_RESOURCE(multibatchresource);
}

namespace MultiBatchViews {

namespace {
// Returned by reference so that the setter and the box functions share one object. Being a local
// static, it is built on first use, even if that happens during static initialisation.
MessageBoxHook &boxHook()
{
    static MessageBoxHook hook;
    return hook;
}

DialogExecHook &dialogHook()
{
    static DialogExecHook hook;
    return hook;
}

// The separator keeps neighbouring numbers apart: sender 1 with port 12 and sender 11 with port 2
// would otherwise both give "112". The qint8 parameters narrow the numbers just as
// areaOnCabinetCard does.
QString cardKey(const QString &portName, qint8 sender, qint8 port, quint16 connect, const QString &screen)
{
    return portName + QLatin1Char('\x1f') + QString::number(sender) + QLatin1Char('\x1f')
        + QString::number(port) + QLatin1Char('\x1f') + QString::number(connect) + QLatin1Char('\x1f') + screen;
}
} // namespace

void initResources()
{
    // The static initialiser runs the lambda once, on the first call, and later calls pass
    // straight through.
    static const bool done = [] {
        initMultiBatchResource();
        return true;
    }();
    Q_UNUSED(done)
}

QString styleSheetText(const QString &ownResource, bool withGlobal)
{
    initResources();
    QString text;
    // The global sheet goes first: between rules of equal weight the later one wins, so the view's
    // own sheet can override it.
    if (withGlobal)
        text += readStyleSheet(QStringLiteral(":/qss/global_style.css"));
    text += readStyleSheet(ownResource);
    return text;
}

bool areaOnCabinetCard(const ScanBoardSelectedAreaInfo *area, const CabinetInfo *cabinet, bool compareScreenName)
{
    if (!area || !cabinet || !area->ScanBoardInfo || !cabinet->getDeviceInfo())
        return false;
    const ScanBoardRegionInfo *region = area->ScanBoardInfo;
    const DeviceBaseInfo *device = cabinet->getDeviceInfo();
    if (region->PortName != device->getCommPortName())
        return false;
    // Cutting both sides to 8 bits makes values that are 256 apart equal: 255 and -1 name the same
    // device.
    if (qint8(region->SenderIndex) != qint8(device->getDeviceID()))
        return false;
    if (qint8(region->PortIndex) != cabinet->getUnPortID())
        return false;
    if (region->ConnectIndex != cabinet->getUnConnectID())
        return false;
    return !compareScreenName || region->ScreenName == cabinet->getScreenName();
}

qint64 firstRectPixelArea(const ScanBoardSelectedAreaInfo *area)
{
    if (!area || area->SelectedRectInSB.isEmpty())
        return 0;
    // QRect's right() and bottom() lie inside the rectangle, hence the + 1: a 16 x 8 rectangle at
    // the origin has right 15 and bottom 7 and gives 128. The cast before the product keeps large
    // areas from overflowing int.
    const QRect r = area->SelectedRectInSB.first();
    return qint64(r.right() - r.left() + 1) * qint64(r.bottom() - r.top() + 1);
}

// Stops at the first hit, sample areas before apply areas within a batch. The screen name counts
// too, through the default argument.
bool anyBatchHasAreaOnCard(const CabinetInfo *cabinet)
{
    const QMap<QString, SingleBatchData *> batches = BatchModelManager::instance()->getBatchList();
    for (const SingleBatchData *batch : batches) {
        if (!batch)
            continue;
        for (const ScanBoardSelectedAreaInfo *area : batch->ListAreaInfo)
            if (areaOnCabinetCard(area, cabinet))
                return true;
        for (const ScanBoardSelectedAreaInfo *area : batch->ListApplyAreaInfo)
            if (areaOnCabinetCard(area, cabinet))
                return true;
    }
    return false;
}

void CardAreaIndex::add(const QList<ScanBoardSelectedAreaInfo *> &areas)
{
    for (ScanBoardSelectedAreaInfo *area : areas) {
        if (!area || !area->ScanBoardInfo)
            continue;
        const ScanBoardRegionInfo *r = area->ScanBoardInfo;
        // operator[] creates the group on its first area, so add() can be called repeatedly and
        // later lists extend the existing groups. An area that is added twice is also returned
        // twice.
        m_groups[cardKey(r->PortName, qint8(r->SenderIndex), qint8(r->PortIndex), r->ConnectIndex, r->ScreenName)]
            << area;
    }
}

// The pointers are not owned by the index, so the areas must outlive it. A card without areas
// gives an empty list.
QList<ScanBoardSelectedAreaInfo *> CardAreaIndex::areasOf(const CabinetInfo *cabinet) const
{
    if (!cabinet || !cabinet->getDeviceInfo() || m_groups.isEmpty())
        return {};
    const DeviceBaseInfo *device = cabinet->getDeviceInfo();
    return m_groups.value(cardKey(device->getCommPortName(), device->getDeviceID(), cabinet->getUnPortID(),
                                  cabinet->getUnConnectID(), cabinet->getScreenName()));
}

// The first failing test decides: an existing name "A#" is reported as Duplicate, not as
// SpecialCharacter. Trimming serves the empty test alone, so " A" and "A" are different names.
// ownName lets a rename keep its present name; with null, any name in the list is refused. The
// array of wide marks has no terminator, so its length 18 must follow any change to the marks.
NameRefusal checkBatchName(const QString &name, const QStringList &names, const QString *ownName)
{
    if (name.trimmed().isEmpty())
        return NameRefusal::Empty;
    if (names.contains(name) && (!ownName || name != *ownName))
        return NameRefusal::Duplicate;
    // The ASCII marks, then full-width and typographic ones.
    static const QString forbidden = QStringLiteral("`~!@#$%^&*()+=|{}':;,[].<>/?")
        + QString(QVector<QChar>{QChar(0xFF01), QChar(0xFFE5), QChar(0x2026), QChar(0xFF08), QChar(0xFF09),
                                 QChar(0x2014), QChar(0x3010), QChar(0x3011), QChar(0x2018), QChar(0x2019),
                                 QChar(0x201C), QChar(0x201D), QChar(0xFF1B), QChar(0xFF1A), QChar(0x3002),
                                 QChar(0xFF0C), QChar(0x3001), QChar(0xFF1F)}.constData(),
                  18);
    // Hyphen, underscore and inner spaces are not in the set: "Batch_1-2" passes, "Batch#1" does
    // not.
    for (const QChar c : name)
        if (forbidden.contains(c))
            return NameRefusal::SpecialCharacter;
    return NameRefusal::None;
}

bool acceptBatchName(QWidget *boxParent, const QString &name, const QStringList &names, const QString *ownName)
{
    QString text;
    switch (checkBatchName(name, names, ownName)) {
    case NameRefusal::None:
        return true;
    case NameRefusal::Empty:
        text = QCoreApplication::translate("BatchItemWidget", "名称不能为空。");
        break;
    case NameRefusal::Duplicate:
        text = QCoreApplication::translate("BatchItemWidget", "输入的名称已存在。");
        break;
    case NameRefusal::SpecialCharacter:
        text = QCoreApplication::translate("BatchItemWidget", "名称不能包含特殊字符。");
        break;
    }
    warningBox(boxParent, QCoreApplication::translate("BatchItemWidget", "提示"), text,
               QCoreApplication::translate("BatchItemWidget", "确定"));
    return false;
}

const QList<int> &previewColourCycle()
{
    static const QList<int> cycle{Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::yellow, Qt::magenta, Qt::white};
    return cycle;
}

// The hook is stored as a copy until it is replaced, so whatever its captures point at must live
// that long.
void setMessageBoxHook(const MessageBoxHook &hook)
{
    boxHook() = hook;
}

void setDialogExecHook(const DialogExecHook &hook)
{
    dialogHook() = hook;
}

int warningBox(QWidget *parent, const QString &title, const QString &text, const QString &okText)
{
    if (boxHook())
        return boxHook()(parent, WarningBox, title, text);
    return CustomMegBox::waringMessageBox(parent, title, text, okText);
}

int questionBox(QWidget *parent, const QString &title, const QString &text, const QString &okText,
                const QString &cancelText)
{
    if (boxHook())
        return boxHook()(parent, QuestionBox, title, text);
    return CustomMegBox::questionMessageBox(parent, title, text, okText, cancelText);
}

// A hook receives the same kind as from questionBox and can tell the two apart by title or text,
// not by kind.
int eraseQuestionBox(QWidget *parent, const QString &title, const QString &text, const QString &okText,
                     const QString &cancelText)
{
    if (boxHook())
        return boxHook()(parent, QuestionBox, title, text);
    return CustomMegBox::eraseQuestionMessageBox(parent, title, text, okText, cancelText);
}

int informationBox(QWidget *parent, const QString &title, const QString &text, const QString &okText)
{
    if (boxHook())
        return boxHook()(parent, InformationBox, title, text);
    return CustomMegBox::informationMessageBox(parent, title, text, okText);
}

int questionBox3(QWidget *parent, const QString &title, const QString &text, const QString &yesText,
                 const QString &noText, const QString &cancelText)
{
    if (boxHook())
        return boxHook()(parent, ThreeButtonBox, title, text);
    return CustomMegBox::questionMessageBox(parent, title, text, true, yesText, noText, cancelText);
}

int saveQuestionBox(QWidget *parent, const QString &title, const QString &text, const QString &saveText,
                    const QString &discardText, const QString &cancelText)
{
    if (boxHook())
        return boxHook()(parent, SaveQuestionBox, title, text);
    return CustomMegBox::saveQuestionMessageBox(parent, title, text, saveText, discardText, cancelText);
}

// A null dialog counts as rejected, since 0 is QDialog::Rejected, and does not reach the hook.
int execDialog(QDialog *dialog)
{
    if (!dialog)
        return 0;
    if (dialogHook())
        return dialogHook()(dialog);
    return dialog->exec();
}

} // namespace MultiBatchViews
