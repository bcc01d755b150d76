#pragma once

#include <QFrame>
#include <QList>
#include <QMap>
#include <QRect>

class CabinetInfo;
class KVTabWidget;
class MultiBatchOriginalValueWidget;
class MultiBatchViewContentWidget;
class QScrollArea;
class QToolButton;
class ScannerBoardInfo;
class ScreenDataInEditZone;

// The middle of the multi-batch window: one tab with a screen view per
// edited screen, and below them the foldable original-value panel. The tabs
// work on copies of the edited screens that this widget owns, together with
// the receiving-card records it hands to the session model.
class MultiBatchViewWidget : public QFrame
{
    Q_OBJECT
public:
    explicit MultiBatchViewWidget(QWidget *parent = nullptr);
    ~MultiBatchViewWidget() override;

    void initData(QList<ScreenDataInEditZone *> *screens);
    void updateByAdjustFile();
    void updateColorTableWidgetValue(bool reset);
    QString getCurrentScreenName() const;
    void updateUIByImportFile();
    void setOriginalWidgetDisabeld(bool disabled);

    KVTabWidget *tabWidget() const { return m_tabWidget; }
    MultiBatchOriginalValueWidget *originalValueWidget() const { return m_originalValueWidget; }
    MultiBatchViewContentWidget *contentWidget(int index) const;
    QToolButton *downShrinkButton() const { return m_downShrinkBtn; }
    QScrollArea *originalScrollArea() const { return m_originalScrollArea; }
    const QList<ScreenDataInEditZone *> &screenCopies() const { return *m_screenList; }

signals:
    void signal_tabCurrentChanged(int index);
    void signal_selectArea(QList<QRect> lsArea);
    void signal_updateAreaState();
    void signal_currentPreviewColor(Qt::GlobalColor color);
    void signal_rectListShow();
    void signal_areaAdjustFinished();

public slots:
    void slot_currentChanged(int index);
    void slot_downShrinkBtnClicked();
    void slot_startAdjustment(bool isStartAdjust);
    void slot_areaAdjustFinished();
    void slot_updateAreaState();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildUI();
    void freeCopies(const QList<ScreenDataInEditZone *> &copies, const QList<ScannerBoardInfo *> &records);

    KVTabWidget *m_tabWidget = nullptr;
    MultiBatchOriginalValueWidget *m_originalValueWidget = nullptr;
    QList<ScreenDataInEditZone *> *m_screenList = nullptr;
    QScrollArea *m_originalScrollArea = nullptr;
    QToolButton *m_downShrinkBtn = nullptr;
    bool m_isFolded = false;
    QString m_styleSheet;
    int m_originalAreaHeight = 270;
    // The table and the colour legend beside it, whole in the window at its
    // opening size; narrower, the area scrolls.
    int m_originalMinWidth = 760;
    QList<ScannerBoardInfo *> m_scannerBoards;
};
