/*
 * Declares the page that connects a device selection to the picture item, with a table from model
 * id to photo and texts in between. The selection slot remembers the model, and loadPip() can be
 * repeated for it at any time, as updateLanguage() does.
 */
#pragma once

#include "pixitem.h"

#include <QFrame>
#include <QPointer>
#include <QMap>
#include <QSize>

class DeviceCapability;
class QGraphicsScene;
class QGraphicsView;
class QHBoxLayout;

namespace Tovel {

class DeviceSendCardAssociateBase;

// The overview page: photo, name and description of the current model.
class BrowseViewPreviewWidget : public QFrame
{
    Q_OBJECT
public:
    explicit BrowseViewPreviewWidget(QWidget *parent = nullptr);
    BrowseViewPreviewWidget(QSize size, QWidget *parent);
    ~BrowseViewPreviewWidget() override;

    void updateLanguage();
    // Accepts a size and does nothing with it; the item's width follows resizeEvent() instead.
    void rebuildUI(QSize) {}
    void InitPipImageInfo();
    void loadPip();

    QGraphicsView *view() const { return m_pView; }
    QGraphicsScene *scene() const { return m_pScene; }
    PixItem *item() const { return m_pItem; }
    // Returns a copy, so changes made to it do not reach the page.
    QMap<int, stgFilePip> table() const { return m_mapTable; }
    int currentModel() const { return m_iModelId; }
    // What the model's description says of it: name, model, inputs, outputs.
    static QString overview(const DeviceCapability &capability);

public slots:
    void slotCurrentDeviceChange(Tovel::DeviceSendCardAssociateBase *selection);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void centreScrollBars();

    QMap<int, stgFilePip> m_mapTable;
    QGraphicsView *m_pView = nullptr;
    PixItem *m_pItem = nullptr;
    QGraphicsScene *m_pScene = nullptr;
    QHBoxLayout *m_pLayout = nullptr;
    // No model yet: -1 matches no key of the table.
    int m_iModelId = -1;
    QPointer<DeviceCapability> m_pCapability;
    int m_iBaseWidth = 0;
    int m_iBaseHeight = 0;
    // True until the first usable selection has fixed the scene's size.
    bool m_bFirstDevice = true;
    QString m_strGlobalStyle;
};

} // namespace Tovel
