// Import and export of batch session files and the colour gamut file of
// the adjustment window.
#include "multibatchadjustmainwidget.h"

#include "batchadjustscreen.h"
#include "batchmodelmanager.h"
#include "cabinetinfo.h"
#include "colorgamutinfofile.h"
#include "colourcoefficient.h"
#include "colourtemperature.h"
#include "controlsutil.h"
#include "elidingcontrols.h"
#include "multibatchcoefficientadjustwidget.h"
#include "multibatchcontroller.h"
#include "multibatchdata.h"
#include "multibatchinfolistwidget.h"
#include "multibatchviewsupport.h"
#include "multibatchviewwidget.h"
#include "screendataconvertor.h"
#include "serializebatchmodelmanager.h"
#include "serializer.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <exception>

namespace {
// Returns a reference so that setFileChooser can assign through it. The chooser is shared by the
// whole process, and while it is empty chooseFile falls back to the Qt dialogs.
MultiBatchAdjustMainWidget::FileChooser &chooserRef()
{
    static MultiBatchAdjustMainWidget::FileChooser chooser;
    return chooser;
}

// The folder a file was last chosen in, for the window's next chooser.
QString &lastFolderRef()
{
    // One value for all windows of the process, empty until a first file is chosen and not kept
    // beyond the process's run.
    static QString folder;
    return folder;
}

// Lists the batches in the order of the model's keys. The model keeps ownership of them, and
// callers test each entry for null before using it.
QList<SingleBatchData *> batchesOf(const BatchModelManager &model)
{
    QList<SingleBatchData *> batches;
    for (const QString &key : model.getBatchKeys())
        batches << model.getSingleBatchDataToStr(key);
    return batches;
}

// The cabinet of an area's card among the adjusted screens: the first match
// within a screen, a later screen's match replacing an earlier one.
const CabinetInfo *cabinetOf(const ScanBoardSelectedAreaInfo *area)
{
    const CabinetInfo *found = nullptr;
    QList<ScreenDataInEditZone *> *screens = BatchAdjustScreen::instance()->getScreenlist();
    if (!screens)
        return nullptr;
    for (ScreenDataInEditZone *screen : *screens) {
        if (!screen)
            continue;
        for (const CabinetInfo *cabinet : screen->cabinets) {
            if (MultiBatchViews::areaOnCabinetCard(area, cabinet, false)) {
                found = cabinet;
                // Leaves only the inner loop: the search goes on with the next screen, which is
                // how a later screen's match replaces this one.
                break;
            }
        }
    }
    return found;
}

// A rectangle the card is sent as 16-bit corners: one reaching outside
// the card would reach it wrapped. Sets fault to the first value outside
// its range.
bool rectOutsideCard(const QRect &rect, const CabinetInfo *cabinet, SerializeBatchModelManager::ValueFault *fault)
{
    // Held in 64 bits because the limits of all four values are worked out below before any value
    // is tested, so even an extreme left or top read from a file cannot overflow the subtraction.
    const qint64 width = cabinet->getWidth();
    const qint64 height = cabinet->getHeight();
    const struct
    {
        qint64 value, lowest, highest;
    } parts[] = {{rect.left(), 0, width - 1},
                 {rect.top(), 0, height - 1},
                 {rect.width(), 1, width - rect.left()},
                 {rect.height(), 1, height - rect.top()}};
    // Left and top are tested before width and height, whose upper limits depend on them. On a
    // card 128 pixels wide, a rectangle with left 100 and width 30 fails with the range 1 to 28,
    // while a left of -5 is reported as such against 0 to 127.
    for (const auto &part : parts) {
        if (part.value >= part.lowest && part.value <= part.highest)
            continue;
        if (fault) {
            // All four values are reported under the one field name; the value and its range are
            // what tell them apart.
            fault->field = QStringLiteral("SelectedRectInSB");
            fault->value = QString::number(part.value);
            fault->lowest = QString::number(part.lowest);
            fault->highest = QString::number(part.highest);
        }
        return true;
    }
    return false;
}

// Every area on a card found among the adjusted screens, each of its
// rectangles inside the card, the areas of one card of one list within the
// card's pixels; an area without a rectangle fails.
// The card of an area as the screen view names it.
QString cardText(const ScanBoardRegionInfo *region)
{
    // The indexes count from 0 and are shown from 1: sender 0, port 1 and connect index 2 read as
    // C-1, P-2, RV-3. The quint8 casts keep the first two from showing as negative numbers.
    return MultiBatchAdjustMainWidget::tr("%1，C-%2，P-%3，RV-%4")
        .arg(region->PortName)
        .arg(int(quint8(region->SenderIndex)) + 1)
        .arg(int(quint8(region->PortIndex)) + 1)
        .arg(int(region->ConnectIndex) + 1);
}

// Checks one list of areas of one batch and stops at the first misfit. The pointer why must not be
// null, as it is written unchecked, while fault may be. A rectangle outside its card is told
// through fault alone and leaves why as it was.
bool areasFit(const QList<ScanBoardSelectedAreaInfo *> &areas, SerializeBatchModelManager::ValueFault *fault,
              const QString &batchName, QString *why)
{
    // Both are keyed by the cabinet found, so areas on the same card add up to one total. The
    // second keeps one area's region per card, needed only to name the card in the message.
    QHash<const CabinetInfo *, qint64> pixels;
    QHash<const CabinetInfo *, const ScanBoardRegionInfo *> regions;
    for (const ScanBoardSelectedAreaInfo *area : areas) {
        // Comes first because the lines below dereference the area and its region, and an area
        // without a rectangle would otherwise pass the rectangle loop untested.
        if (!area || !area->ScanBoardInfo || area->SelectedRectInSB.isEmpty()) {
            *why = MultiBatchAdjustMainWidget::tr("批次“%1”有一个区域不含矩形。").arg(batchName);
            return false;
        }
        const CabinetInfo *cabinet = cabinetOf(area);
        if (!cabinet) {
            *why = MultiBatchAdjustMainWidget::tr("批次“%1”的区域所在的接收卡（%2）不在当前调整的屏幕中。")
                       .arg(batchName, cardText(area->ScanBoardInfo));
            return false;
        }
        for (const QRect &rect : area->SelectedRectInSB)
            if (rectOutsideCard(rect, cabinet, fault))
                return false;
        // A card met for the first time starts at 0. Each area adds its own count, so pixels
        // covered by two areas count twice.
        pixels[cabinet] += MultiBatchViews::firstRectPixelArea(area);
        regions.insert(cabinet, area->ScanBoardInfo);
    }
    for (auto it = pixels.cbegin(); it != pixels.cend(); ++it) {
        // A total equal to the card's pixels still fits. A 64 by 64 card has 4096 pixels: areas of
        // 3000 and 1096 pass, 3000 and 1500 fail. The factors are widened before multiplying so
        // that the product is formed in 64 bits.
        if (quint64(it.key()->getWidth()) * quint64(it.key()->getHeight()) < quint64(it.value())) {
            *why = MultiBatchAdjustMainWidget::tr("批次“%1”在接收卡（%2）上的区域超出该箱体的%3×%4像素。")
                       .arg(batchName, cardText(regions.value(it.key())))
                       .arg(it.key()->getWidth())
                       .arg(it.key()->getHeight());
            return false;
        }
    }
    return true;
}
} // namespace

// Replaces the chooser for every window of the process; passing an empty function brings the Qt
// dialogs back.
void MultiBatchAdjustMainWidget::setFileChooser(const FileChooser &chooser)
{
    chooserRef() = chooser;
}

QString MultiBatchAdjustMainWidget::fileFolder() const
{
    // Tries the project folder first, then the last one used. A folder that has since been removed
    // or renamed is passed over instead of being handed to the dialog.
    for (const QString &folder : {m_projectFolder, lastFolderRef()}) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    // Qt returns an empty string when it cannot determine the location, hence the home folder as
    // the last resort.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

// Returns the chosen path, or an empty string when the user cancels, which callers must test
// before going on.
QString MultiBatchAdjustMainWidget::chooseFile(bool save, const QString &caption, const QString &filter)
{
    const QString folder = fileFolder();
    const QString path = chooserRef() ? chooserRef()(save, caption, folder, filter)
                         : save       ? QFileDialog::getSaveFileName(this, caption, folder, filter)
                                      : QFileDialog::getOpenFileName(this, caption, folder, filter);
    // Remembers the folder, not the file: /a/b/s.xml leaves /a/b. A cancelled dialog keeps the
    // former folder, while a file that later fails to load still sets it.
    if (!path.isEmpty())
        lastFolderRef() = QFileInfo(path).absolutePath();
    return path;
}

bool MultiBatchAdjustMainWidget::mayReplace(const QString &chosen, const QString &written)
{
    // The question is put only when the first test finds a file the dialog has not asked about.
    // Only the answer 1 then allows the write; any other result of the box refuses it.
    return !Controls::replacesUnaskedFile(chosen, written)
        || MultiBatchViews::eraseQuestionBox(this, tr("提示"), Controls::replaceFileQuestion(written), tr("确定"),
                                          tr("取消"))
        == 1;
}

// Goes through the batches in key order and stops at the first misfit. Sample and apply areas are
// checked in separate calls, so their pixels are not added together on a card.
bool MultiBatchAdjustMainWidget::checkImportRegions(const BatchModelManager &model,
                                                    SerializeBatchModelManager::ValueFault *fault, QString *why)
{
    // Always gives areasFit a string to write to, since the caller may pass no why of its own.
    QString reason;
    for (SingleBatchData *batch : batchesOf(model)) {
        if (!batch || !areasFit(batch->getListAreaInfo(), fault, batch->getBatchName(), &reason)
            || !areasFit(batch->getListApplyAreaInfo(), fault, batch->getBatchName(), &reason)) {
            // An empty reason is passed on too: it means a rectangle outside its card, described
            // by fault, or a null batch. On success why is left untouched.
            if (why)
                *why = reason;
            return false;
        }
    }
    return true;
}

// Loads the chosen file into a staging model, runs all checks on that, and only then moves the
// batches into the live model and refreshes the panels. Every refusal returns before the live
// model is touched.
void MultiBatchAdjustMainWidget::slot_importToolBtnClicked()
{
    // The running adjustment's originals are what its end writes back to the
    // cards; imported batches would drop them and leave the cards adjusted.
    if (m_coefAdjustWidget->startAdjustCheckBox()->isChecked()) {
        MultiBatchViews::warningBox(
            this, tr("提示"),
            tr("调整进行中，无法导入：请先取消勾选“开始调整”以结束调整（原始系数将写回接收卡），再导入。"),
            tr("确定"));
        return;
    }
    const QString path = chooseFile(false, tr("打开文件"), tr("XML文件") + QStringLiteral(" (*.xml)"));
    if (path.isEmpty())
        return;
    // Every box of the import is a refusal or a failure.
    auto tips = [this](const QString &text) { MultiBatchViews::warningBox(this, tr("提示"), text, tr("确定")); };
    // The size is tested first, so a file above the limit is never opened for the validity check.
    // The limit is 16777216 bytes, and a file of exactly that size passes.
    if (QFileInfo(path).size() > MaxImportFileSize || !SerializeBatchModelManager::isValidityXmlFile(path)) {
        tips(tr("导入失败：不是批次会话文件！"));
        return;
    }
    try {
        // Read and checked apart; the live session changes only on success.
        BatchModelManager staging;
        // Shared by the load, the type check and the region check. A field that is not empty means
        // a value out of range, and tellRange can word the message from it.
        SerializeBatchModelManager::ValueFault fault;
        // Captures by reference, so it shows what fault holds when it is called, not what it held
        // here.
        auto tellRange = [&] {
            tips(tr("导入失败：文件%1中%2的值%3超出%4至%5的范围。当前会话未改变，请检查该文件！")
                     .arg(QDir::toNativeSeparators(path), fault.field, fault.value, fault.lowest, fault.highest));
        };
        if (!SerializeBatchModelManager::deSerializeFromXml(path, &staging, &fault)) {
            if (!fault.field.isEmpty())
                tellRange();
            else
                tips(tr("导入失败！"));
            return;
        }
        // An adjustment from a file is entered through the entry dialog only;
        // this window's start and import would stay locked by it.
        if (staging.getOpreType() == OpreType_FromFile) {
            // Filled in by hand so that this refusal reads like any other value out of range.
            fault.field = PropertyName_OpreType;
            fault.value = QString::number(int(OpreType_FromFile));
            fault.lowest = QString::number(int(OpreType_Manual));
            fault.highest = QString::number(int(OpreType_Colorimeter));
            tellRange();
            return;
        }
        QString why;
        if (!checkImportRegions(staging, &fault, &why)) {
            if (!fault.field.isEmpty())
                tellRange();
            else if (why.isEmpty())
                tips(tr("区域数据不正确，请重新设置！"));
            else
                tips(tr("区域数据不正确，请重新设置！") + QLatin1Char('\n') + why);
            return;
        }
        BatchModelManager *live = BatchModelManager::instance();
        // Takes the batches out of the staging model, which is destroyed when this block ends;
        // their new parent below is the live model.
        QList<SingleBatchData *> batches = staging.takeBatchList();
        for (SingleBatchData *batch : qAsConst(batches))
            batch->setParent(live); // not freed with the staging model
        // The old batches must go before the new list is set, or the clearing would take the
        // imported ones with it.
        live->clearBatchDataList();
        live->setBatchList(batches);
        live->setOpreType(staging.getOpreType());
        live->setSelectedBatch(staging.getSelectedBatch());
        live->setColorMiterPrecision(staging.getColorMiterPrecision());
        // Makes copyDataToResultBatchCoef take the adjusted coefficients as the result, not those
        // of the colour temperature.
        live->setIsAdjustNomal(true);
        // The panels are refreshed only once the live model is complete, as they show its
        // contents.
        m_batchInfoList->updateUIUsedImportFile();
        m_coefAdjustWidget->updateUIUsedImportFile();
        m_viewWidget->updateUIByImportFile();
        // Taken after the panels have been refreshed, so that whatever they change in the model
        // while updating does not count as unsaved work.
        markSessionSaved();
    } catch (const std::exception &) {
        // Caught here because an exception must not travel out of a slot into Qt's event loop.
        tips(tr("发生异常！"));
    }
}

// Serializes the live model to JSON after blanking the view state in it, then puts that state
// back. The model is changed for a moment, so nothing that reads the selection or the display
// flags may run in between.
QByteArray MultiBatchAdjustMainWidget::sessionSnapshot()
{
    BatchModelManager *model = BatchModelManager::instance();
    model->prepareForSerilization();
    // Which batch is selected and which batches the list shows are no work
    // of the user's: a click on a row changes both.
    const QString selected = model->getSelectedBatchString();
    model->setSelectedBatchString(QString());
    const QList<SingleBatchData *> batches = batchesOf(*model);
    // Holds one entry per batch, null ones included, so that its indexes match those of batches
    // when the flags are put back.
    QList<bool> shown;
    for (SingleBatchData *batch : batches) {
        shown << (batch && batch->IsDisplayScreen);
        if (batch)
            batch->IsDisplayScreen = false;
    }
    QByteArray json;
    SerializeToJson().saveJson(model, json);
    for (int i = 0; i < batches.size(); ++i)
        if (batches.at(i))
            batches.at(i)->IsDisplayScreen = shown.at(i);
    model->setSelectedBatchString(selected);
    return json;
}

void MultiBatchAdjustMainWidget::markSessionSaved()
{
    // The baseline hasUnsavedSession compares against. It must be renewed after each import or
    // export, or the session would go on counting as changed.
    m_savedSession = sessionSnapshot();
}

bool MultiBatchAdjustMainWidget::hasUnsavedSession() const
{
    // A byte comparison of two snapshots, so undoing a change by hand makes the session count as
    // saved again. The baseline starts empty, so a session never marked differs from any snapshot
    // with content.
    return sessionSnapshot() != m_savedSession;
}

void MultiBatchAdjustMainWidget::slot_exportToolBtnClicked()
{
    exportSession();
}

// True only once the file is written. Cancelling, declining to replace a file, a failed write and
// an exception all give false, so a caller can tell that the work is still unsaved.
bool MultiBatchAdjustMainWidget::exportSession()
{
    const QString chosen = chooseFile(true, tr("保存文件"), tr("XML文件") + QStringLiteral(" (*.xml)"));
    if (chosen.isEmpty())
        return false;
    // The import lists only "*.xml": a name typed without that ending gets
    // it, or the session could not be chosen there again.
    QString path = chosen;
    // Adds the ending without removing another: wall becomes wall.xml, wall.v2 becomes
    // wall.v2.xml, and wall.XML stays as it is.
    if (QFileInfo(path).suffix().compare(QLatin1String("xml"), Qt::CaseInsensitive) != 0)
        path += QStringLiteral(".xml");
    // The file dialog knew only the name as typed, so a file that exists under the completed name
    // has to be asked about here.
    if (!mayReplace(chosen, path))
        return false;
    auto tips = [this](const QString &text) { MultiBatchViews::informationBox(this, tr("提示"), text, tr("确定")); };
    try {
        QString reason;
        if (SerializeBatchModelManager::serializeToXml(path, BatchModelManager::instance(), &reason)) {
            // Only a successful write moves the baseline; after a failed one the session still
            // counts as changed.
            markSessionSaved();
            tips(tr("保存成功！"));
            return true;
        }
        MultiBatchViews::warningBox(this, tr("提示"), tr("导出失败：%1").arg(reason), tr("确定"));
    } catch (const std::exception &) {
        MultiBatchViews::warningBox(this, tr("提示"), tr("发生异常！"), tr("确定"));
    }
    return false;
}

void MultiBatchAdjustMainWidget::slot_saveToolBtnClicked()
{
    // False means that no result could be computed. A cancelled chooser or a failed write returns
    // true, so neither brings up this box.
    if (!computeExportDataAndExport())
        MultiBatchViews::warningBox(this, tr("信息"), tr("无法保存调整数据！"), tr("确定"));
}

double MultiBatchAdjustMainWidget::curRound(double value, int digits)
{
    return MultiBatchController::curRound(value, digits);
}

// Collects the measured gamut of each batch by batch index. It needs at least two batches, skips
// those without measurements and, unlike setScreenCoef, adds to the map without clearing it.
bool MultiBatchAdjustMainWidget::setMeasureCG(QMap<int, CGamut> &gamuts)
{
    BatchModelManager *model = BatchModelManager::instance();
    if (model->getBatchKeys().size() < 2)
        return false;
    for (SingleBatchData *batch : batchesOf(*model)) {
        if (!batch || batch->getBatchGunCfg().isEmpty())
            continue;
        // A colour without a measurement stays zero, which the computation refuses.
        CGamut gamut;
        for (const GunMeasurementPrecision *entry : batch->getBatchGunCfg()) {
            if (!entry)
                continue;
            // Luminance is rounded to 2 digits, the chromaticity coordinates to 4.
            const double lum = curRound(double(entry->Lum), 2);
            const double x = curRound(double(entry->Cx), 4);
            const double y = curRound(double(entry->Cy), 4);
            // When a batch holds several entries of one colour, the last one wins; entries of
            // other colours are ignored.
            switch (entry->GMPColor) {
            case Gun_Red:
                gamut.redLum = lum, gamut.redX = x, gamut.redY = y;
                break;
            case Gun_Green:
                gamut.greenLum = lum, gamut.greenX = x, gamut.greenY = y;
                break;
            case Gun_Blue:
                gamut.blueLum = lum, gamut.blueX = x, gamut.blueY = y;
                break;
            default:
                break;
            }
        }
        // When two batches share an index, the first in key order stays, as in the coefficient
        // maps.
        if (!gamuts.contains(batch->getBatchIndex()))
            gamuts.insert(batch->getBatchIndex(), gamut);
    }
    return true;
}

// Collects the original coefficients by batch index. A batch without data ends it with false, and
// the map then holds only the batches before it.
bool MultiBatchAdjustMainWidget::setScreenCoef(QMap<int, Coefficient> &coefs)
{
    coefs.clear();
    BatchModelManager *model = BatchModelManager::instance();
    if (model->getBatchKeys().size() < 2)
        return false;
    for (SingleBatchData *batch : batchesOf(*model)) {
        if (!batch || batch->getBatchSData().isEmpty())
            return false;
        Coefficient c;
        MultiBatchController::convertToCoefficient(*batch->getOriginalCoef(), c);
        if (!coefs.contains(batch->getBatchIndex()))
            coefs.insert(batch->getBatchIndex(), c);
    }
    return true;
}

bool MultiBatchAdjustMainWidget::copyDataToResultBatchCoef()
{
    BatchModelManager *model = BatchModelManager::instance();
    // One flag for the whole session decides which of the two computed results every batch takes.
    const bool normal = model->getIsAdjustNomal();
    for (SingleBatchData *batch : batchesOf(*model)) {
        // A batch without a sample area ends the copy; the batches before it already have their
        // results by then.
        if (!batch || batch->getListAreaInfo().isEmpty())
            return false;
        *batch->getResultBatchCoef() =
            normal ? *batch->getResultAdjustBatchCoef() : *batch->getColorTemperatureResultBatchCoef();
    }
    return true;
}

// Works out the gamuts and gathers the file's contents before asking for a path, so a result that
// cannot be saved is refused without opening the chooser. True means the data could be computed,
// whether or not a file was then written.
bool MultiBatchAdjustMainWidget::computeExportDataAndExport()
{
    // Must come first: the coefficients read below through getResultBatchCoef are the ones this
    // call fills in.
    if (!copyDataToResultBatchCoef())
        return false;
    BatchModelManager *model = BatchModelManager::instance();
    // Manual adjustments and those from a file do not count as measured; every other type does.
    const bool measured = model->getOpreType() != OpreType_Manual && model->getOpreType() != OpreType_FromFile;
    QMap<int, CGamut> measuredGamuts;
    QMap<int, Coefficient> screenCoefs;
    // The results of these two calls need no test here: too few batches, a null batch or one
    // without data are refused again below.
    setMeasureCG(measuredGamuts);
    setScreenCoef(screenCoefs);
    const QList<SingleBatchData *> batches = batchesOf(*model);
    if (batches.size() < 2)
        return false;
    QMap<int, Coefficient> batchCoefs;
    for (SingleBatchData *batch : batches) {
        if (!batch || batch->getBatchSData().isEmpty())
            return false;
        Coefficient c;
        MultiBatchController::convertToCoefficient(*batch->getResultBatchCoef(), c);
        // An adjustment from this file could not apply such a result.
        if (!isCoefficientInvertible(c)) {
            MultiBatchViews::warningBox(this, tr("提示"),
                                        tr("批次“%1”的调整结果系数不可逆，无法保存：请调整该批次的系数后再保存。")
                                            .arg(batch->getBatchName()),
                                        tr("确定"));
            return false;
        }
        if (!batchCoefs.contains(batch->getBatchIndex()))
            batchCoefs.insert(batch->getBatchIndex(), c);
    }
    QMap<int, CGamut> resultGamuts;
    CGamut target;
    if (!computeBatchResultGamuts(measured, measuredGamuts, screenCoefs, batchCoefs, resultGamuts, target)) {
        MultiBatchViews::warningBox(this, tr("提示"), tr("保存失败！"), tr("确定"));
        return false;
    }
    ColorGamutInfo info;
    for (SingleBatchData *batch : batches) {
        if (!batch || batch->getBatchSData().isEmpty())
            return false;
        const int n = batch->getBatchIndex();
        auto *gamut = new BatchAdjustColorGamut;
        MultiBatchController::convertToBatchAdjustColorGamut(resultGamuts.value(n), *gamut);
        // Gamuts are kept by name, and inserting under an existing name would lose the earlier
        // pointer. With two batches of the same name, the first gamut is freed and the second
        // stays. Deleting the null returned for a new name does nothing.
        delete info.BatchColorGamut.value(batch->getBatchName(), nullptr);
        info.BatchColorGamut.insert(batch->getBatchName(), gamut);
        if (info.DicBatchName.contains(n))
            continue; // the first batch of an index stays
        info.DicBatchName.insert(n, batch->getBatchName());
        // A copy on the heap, so that info does not point into the live batch.
        info.ExtendCoefResult.insert(n, new BatchCoefficient(*batch->getResultBatchCoef()));
        // Starts as a copy of the batch's first data entry, which exists because an empty list
        // returned above. The loop below appends a copy of each measurement, leaving the batch's
        // own entries with the batch.
        auto *state = new BatchStateData;
        *state = *batch->getBatchSData().first();
        for (GunMeasurementPrecision *entry : batch->getBatchGunCfg()) {
            if (!entry)
                continue;
            auto *copy = new GunMeasurementPrecision;
            *copy = *entry;
            state->getGunMeasurementPrecisionList().append(copy);
        }
        info.BatchSData.insert(n, state);
    }
    if (!info.ExtendCG)
        info.ExtendCG = new BatchAdjustColorGamut;
    // The common target of all batches goes into the file beside the gamuts of the single ones.
    MultiBatchController::convertToBatchAdjustColorGamut(target, *info.ExtendCG);

    const QString chosen = chooseFile(true, tr("保存文件"), tr("色域文件") + QStringLiteral("( *.lxy)"));
    // The file chooser of an adjustment from a file lists only "*.lxy": a
    // name typed without that ending gets it, or the file could not be
    // chosen there again.
    QString path = chosen;
    // The test for an empty path matters: without it a cancelled dialog would turn into a file
    // named just .lxy.
    if (!path.isEmpty() && QFileInfo(path).suffix().compare(QLatin1String("lxy"), Qt::CaseInsensitive) != 0)
        path += QStringLiteral(".lxy");
    if (!path.isEmpty() && mayReplace(chosen, path)) {
        ColorGamutInfoOpertion operation;
        QString reason;
        if (operation.saveToXmlFile(path, info, &reason))
            MultiBatchViews::informationBox(this, tr("提示"), tr("保存成功！"), tr("确定"));
        else
            MultiBatchViews::warningBox(this, tr("提示"), tr("保存失败：%1").arg(reason), tr("确定"));
    }
    // Also reached after a cancel or a failed write; the failure has already been shown above with
    // its reason.
    return true;
}
