/*
 * Keeps one button per cabinet type and turns a button's signal, the rows-and-columns dialog or a
 * port's cabinet record into the add mode of the editor's current view. A type list enters through
 * createCabinetToolBar or on_notifyAddCabinet, is copied into m_types and gives the buttons, whose
 * signal ends in on_notifyAddCabinetModel. For a block, the dialog's result stays in m_param until
 * slot_opControlPosChanged turns it into records at a position. The window's dialogs, board and
 * status line are reached through the std::function members, which may be unset and are tested
 * before they are called.
 */
#include "cabinetpalette.h"

#include "devicecontrol.h"
#include "sceneview.h"
#include "screeneditorarea.h"
#include "screenscene.h"

#include "cabinetbutton.h"
#include "cabinetinfo.h"
#include "projectrecords.h"
#include "cabinetlib/cabinetlibdefs.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace {
// Side length of the canvas in pixels, the limit for both directions in getCabinetInfoByCreatPara.
constexpr int kCanvasSize = 30000;
}

CabinetPalette::CabinetPalette(ScreenEditorArea *editor, QWidget *buttonParent, QObject *parent)
    : QObject(parent)
    , m_editor(editor)
    , m_buttonParent(buttonParent)
{
}

// The palette owns the type copies and nothing else that needs deleting here. The buttons were
// given m_buttonParent and are held through QPointer, so one that dies earlier just reads as null.
CabinetPalette::~CabinetPalette()
{
    qDeleteAll(m_types);
}

// Buttons destroyed elsewhere are skipped, so an index into this list counts living buttons and
// can differ from the index in m_buttons.
QList<CabinetButton *> CabinetPalette::buttons() const
{
    QList<CabinetButton *> list;
    for (const QPointer<CabinetButton> &b : m_buttons) {
        if (b)
            list.append(b);
    }
    return list;
}

// Writes the type's data into a new button, because the button's signal later carries all of it to
// on_notifyAddCabinetModel without looking the type up again. addCabinetsToToolBar has to follow
// to hand the button to the board.
void CabinetPalette::addCabinet(const CabinetData *type)
{
    auto *button = new CabinetButton(m_buttonParent, CabinetButton::CabinetTypeButton);
    connect(button, &CabinetButton::notifyAddCabineModel, this, &CabinetPalette::on_notifyAddCabinetModel);
    button->setFixedSize(44, 40);
    button->setCabinetName(type->getCabinet());
    button->setMakerName(type->getFactory());
    button->setCabinetSize(type->getWidth(), type->getHeight());
    button->setCabinetuisize(type->getCabinetsize());
    button->setCabinetuiHsize(type->getCabinetHsize());
    button->setCabinetweight(type->getCabinetweight());
    button->setCabinetpower(type->getCabinetpower());
    button->setCabinetVoltage(type->getCabinetVoltage());
    button->setConfigFilePath(type->getFilePath());
    button->setCabinetPointspace(type->getCabinetPointspace());
    m_buttons.append(button);
}

void CabinetPalette::addCabinetsToToolBar()
{
    QList<QWidget *> widgets;
    for (CabinetButton *b : buttons())
        widgets.append(b);
    if (showButtons)
        showButtons(widgets);
}

void CabinetPalette::deleteOfflineCabinets()
{
    // deleteLater keeps the buttons alive until control is back in the event loop, so clearBoard
    // below still meets valid widgets. The list is emptied at once, so buttons() no longer returns
    // them.
    for (CabinetButton *b : buttons())
        b->deleteLater();
    m_buttons.clear();
    if (clearBoard)
        clearBoard();
}

// The entries of types must not be those of m_types, which are deleted before the loop reads the
// list; on_notifyAddCabinet makes copies for this reason. Buttons are only appended, so old ones
// have to be removed by the caller.
void CabinetPalette::replaceTypes(const QList<CabinetData *> &types)
{
    qDeleteAll(m_types);
    m_types.clear();
    for (const CabinetData *type : types) {
        addCabinet(type);
        m_types.append(new CabinetData(*type));
    }
    // The receiver gets the palette's own pointers, valid until the next replaceTypes or the
    // destructor.
    if (setProjectTypes)
        setProjectTypes(m_types);
    addCabinetsToToolBar();
}

void CabinetPalette::createCabinetToolBar(const QList<CabinetData *> &types)
{
    replaceTypes(types);
}

void CabinetPalette::on_notifyAddCabinet(const QList<CabinetData *> &types)
{
    // The chosen types may be the palette's own copies.
    QList<CabinetData *> copies;
    for (const CabinetData *type : types)
        copies.append(new CabinetData(*type));
    // Old buttons go first, since replaceTypes would otherwise add the new ones behind them.
    deleteOfflineCabinets();
    replaceTypes(copies);
    // replaceTypes has made its own copies by now, so these temporary ones are finished with.
    qDeleteAll(copies);
}

void CabinetPalette::on_addCabinetClicked()
{
    if (!runLibraryDialog)
        return;
    QList<QWidget *> widgets;
    for (CabinetButton *b : buttons())
        widgets.append(b);
    QList<CabinetData *> chosen;
    if (runLibraryDialog(widgets, &chosen))
        on_notifyAddCabinet(chosen);
}

// Raises the signal of the button at this place, so a choice by index runs through the same slot
// as the button itself. An index outside the living buttons is ignored.
void CabinetPalette::on_controlBoardCabinets(int index)
{
    const QList<CabinetButton *> list = buttons();
    if (index < 0 || index >= list.size())
        return;
    CabinetButton *b = list.at(index);
    emit b->notifyAddCabineModel(QSize(b->cabinetWidth(), b->cabinetHeight()), b->getMakerName(), b->getCabinetName(), b->getCabinetuisize(),
                                 b->getCabinetuiHsize(), b->getCabinetweight(), b->getCabinetpower(),
                                 b->getCabinetVoltage(), b->getCabinetPointspace(), b->getConfigFilePath());
}

SceneView *CabinetPalette::editableView() const
{
    SceneView *view = m_editor ? m_editor->currentView() : nullptr;
    // Only a locked screen is reported; a missing editor or view gives null without a message.
    if (view && view->scene()->isLockedMode()) {
        if (statusMessage)
            statusMessage(QCoreApplication::translate("CabinetPalette", "当前屏已禁止编辑，不能添加箱体。"), false);
        return nullptr;
    }
    return view;
}

// Only sets up the view: mode, size and cabinet data, in the same order as
// slot_addRowCabinetClicked. When editableView returns null, neither the view nor the device
// frames are touched.
void CabinetPalette::on_notifyAddCabinetModel(QSize size, QString maker, QString name, float width, float height,
                                              float weight, int power, int voltage, float pitch, QString configPath)
{
    SceneView *view = editableView();
    if (!view)
        return;
    view->setSceneMode(SceneModeAddCabinets);
    view->setAddCabinetSize(size, -1);
    // configPath is the type's package in the library.
    view->setAddCabinetInfo(maker, name, width, height, weight, power, voltage, pitch,
                            CabinetLib::packageConfigPath(configPath, maker, name, size.width(), size.height()));
    view->setAddCabinetFlag(false);
    if (hideDeviceFrames)
        hideDeviceFrames();
}

void CabinetPalette::on_notifyAddBeenTakenCabinetModel(StructCabinet port)
{
    SceneView *view = editableView();
    if (!view)
        return;
    // Comes after the check of the view, so a locked screen leaves the pending marks as they are.
    if (consumeTickFlags)
        consumeTickFlags();
    // port is passed by value: the new count reaches the view but not the caller's record.
    port.count = 1024;
    view->setSceneMode(SceneModeAddCabinets);
    view->setAddHavedCabinet(true, port);
    view->setAddCabinetSize(QSize(port.width, port.height), 1024);
    if (hideDeviceFrames)
        hideDeviceFrames();
}

void CabinetPalette::slot_addRowCabinetClicked()
{
    SceneView *view = editableView();
    if (!view)
        return;
    // The dialog edits a copy, so cancelling it leaves m_param with the values of the last
    // accepted run.
    ScreenCreateParam param = m_param;
    if (!runAddCabinetsDialog || !runAddCabinetsDialog(&param))
        return;
    // Kept beyond this call, because slot_opControlPosChanged builds the block from it once a
    // position is known.
    m_param = param;
    if (m_param.cabinets.isEmpty() || !m_param.cabinets.first())
        return;
    const CabinetData *type = m_param.cabinets.first();
    const QString rows = QCoreApplication::translate("CabinetPalette", "行数：") + QString::number(m_param.rows);
    const QString columns =
        QCoreApplication::translate("CabinetPalette", "列数：") + QString::number(m_param.columns);
    const QString size = QCoreApplication::translate("CabinetPalette", "大小：") + QString::number(type->getWidth())
                         + QStringLiteral("x") + QString::number(type->getHeight());
    view->setAddCabinetsNonManualFlag(true);
    view->scene()->setCabinetInfoText(rows, columns, size);
    view->scene()->setAddCabinetsBlock(m_param.columns, m_param.rows);
    view->setSceneMode(SceneModeAddCabinets);
    view->setAddCabinetSize(QSize(type->getWidth(), type->getHeight()), -1);
    view->setAddCabinetInfo(type->getFactory(), type->getCabinet(), type->getCabinetsize(), type->getCabinetHsize(),
                            type->getCabinetweight(), type->getCabinetpower(), type->getCabinetVoltage(),
                            type->getCabinetPointspace(),
                            CabinetLib::packageConfigPath(type->getFilePath(), type->getFactory(), type->getCabinet(),
                                                          type->getWidth(), type->getHeight()));
}

// Builds the block from the last accepted parameters. The records live only for this call, so the
// scene must not hold on to the pointers it is given.
void CabinetPalette::slot_opControlPosChanged(QPointF pos)
{
    SceneView *view = m_editor ? m_editor->currentView() : nullptr;
    if (!view)
        return;
    QList<CabinetInfo *> records;
    getCabinetInfoByCreatPara(m_param, &records, pos);
    view->scene()->addCabinetsByOpacityControl(records);
    qDeleteAll(records);
}

// Appends to out without clearing it, and the caller then owns the new records. Nothing is added
// for a null out, a missing first type, or rows or columns of 0 or less. With 2 rows and 3
// columns, the first three records are the top row.
void CabinetPalette::getCabinetInfoByCreatPara(const ScreenCreateParam &param, QList<CabinetInfo *> *out,
                                               const QPointF &pos)
{
    if (!out || param.cabinets.isEmpty() || !param.cabinets.first())
        return;
    const CabinetData *type = param.cabinets.first();
    const int columns = param.columns;
    const int rows = param.rows;
    // Guarantees at least one record, which made.first() further down relies on.
    if (columns <= 0 || rows <= 0)
        return;
    // On the whole pixel nearest to where the preview shows the block.
    const int x0 = qRound(pos.x());
    const int y0 = qRound(pos.y());
    const QString package = CabinetLib::packageConfigPath(type->getFilePath(), type->getFactory(), type->getCabinet(),
                                                          type->getWidth(), type->getHeight());
    QList<CabinetInfo *> made;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            auto *c = new CabinetInfo;
            c->setWidth(uint(qMax(0, type->getWidth())));
            c->setHeight(uint(qMax(0, type->getHeight())));
            c->setFactory(type->getFactory());
            c->setCabinetName(type->getCabinet());
            c->setCabinetConfigPath(package);
            c->setPositionX(double(x0 + j * type->getWidth()));
            c->setPositionY(double(y0 + i * type->getHeight()));
            made.append(c);
        }
    }
    // The whole block, the last column's own width included, must stay on
    // the canvas; only then does it grow to the left (or upwards).
    const int width = int(made.first()->getWidth());
    const int height = int(made.first()->getHeight());
    const int w = (columns - 1) * width;
    const int h = (rows - 1) * height;
    // Example with 4 columns of 500 at x 29000: the block would end at 31000, so each record moves
    // left by 3 * 500. The columns then start at 27500 to 29000 and the block ends at 29500, with
    // the last column where the first would have been. Ending exactly at 30000 is still allowed.
    if (pos.x() + columns * width > kCanvasSize) {
        for (CabinetInfo *c : made)
            c->setPositionX(c->getPosX() - w);
    }
    if (pos.y() + rows * height > kCanvasSize) {
        for (CabinetInfo *c : made)
            c->setPositionY(c->getPosY() - h);
    }
    out->append(made);
}

void CabinetPalette::on_cancelAddCabinetMode()
{
    if (!drawerCabinetButtons)
        return;
    const QList<QWidget *> drawer = drawerCabinetButtons();
    if (drawer.isEmpty())
        return;
    for (QWidget *w : drawer)
        w->setCursor(Qt::ArrowCursor);
    for (CabinetButton *b : buttons())
        b->setCursor(Qt::ArrowCursor);
}

void CabinetPalette::slot_addRCFGFile(bool adding)
{
    if (!adding) {
        // Only a frame the choice hid comes back.
        if (m_frameHiddenForFile)
            m_frameHiddenForFile->setVisible(true);
        m_frameHiddenForFile.clear();
        return;
    }
    m_frameHiddenForFile.clear();
    SceneView *view = m_editor ? m_editor->currentView() : nullptr;
    if (view) {
        DeviceControl *frame = view->scene()->getCurrDeviceItem();
        if (frame && frame->isVisible()) {
            frame->setVisible(false);
            m_frameHiddenForFile = frame;
        }
    }
    // The window repaints without the frame before the file dialog covers it.
    for (int i = 0; i < 6; ++i) {
        // Six rounds of 50 ms let paint events through for about 300 ms. User input stays queued
        // meanwhile, but timers and other events run, so other slots can be entered during this
        // wait.
        QEventLoop pause;
        QTimer::singleShot(50, &pause, &QEventLoop::quit);
        pause.exec(QEventLoop::ExcludeUserInputEvents);
    }
}
