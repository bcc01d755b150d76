/*
 * Declares the list widget with three groups of entry points: methods through which the window
 * fills, rebuilds or locks the list, slots that the rows and buttons call, and signals that tell
 * other panels what to refresh. The private helpers divide a row's life into creation, connection,
 * selection and removal, and keep the list, the name map and the model alike. The getters hand out
 * the widget's own children, which callers must not delete.
 */
#pragma once

#include <QFrame>
#include <QList>
#include <QMap>
#include <QStringList>
#include <QUuid>

class AddBatchItemDialog;
class BatchItemWidget;
class QLabel;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

// The batch list of the multi-batch window: one row per batch of the session
// model, tied to it by the batch's uuid.
class MultiBatchInfoListWidget : public QFrame
{
    Q_OBJECT
public:
    explicit MultiBatchInfoListWidget(QWidget *parent = nullptr);
    ~MultiBatchInfoListWidget() override;

    void initUI();
    void addBatchItem(const QString &name, bool existing, const QUuid &uuid);
    void addDefaultUI();
    void deleteUIData();
    void updateUIUsedFile();
    void updateUIUsedImportFile();
    void defaultSelectedBatchItem();
    void updateItemCheckBoxState();
    void setBatchWidgetDisabeld(bool disabled);
    QStringList getBatchItemsNameList() const;
    bool selectBatchItemHasFocus() const;

    QList<BatchItemWidget *> batchItems() const { return m_batchItemList; }
    QToolButton *addButton() const { return m_addBtn; }
    QToolButton *resetButton() const { return m_resetBtn; }
    QToolButton *selectAllButton() const { return m_selectAllBtn; }
    QFrame *contentFrame() const { return m_contentFrame; }
    AddBatchItemDialog *addBatchItemDialog() const { return m_addBatchItemDialog; }
    int nextBatchNumber() const { return m_nextBatchNumber; }

signals:
    void signal_updateItemColorValue();
    void signal_useIsFixUpdateParamWidget(bool isFixed);
    void signal_updateAreaState();
    void signal_updateAdjustValue();
    void signal_rectListShow();

public slots:
    void slot_addBtnClicked();
    void slot_resetBtnClicked();
    void slot_selectAllBtnClicked();
    void slot_selectedCurrentItem(BatchItemWidget *item);
    void slot_fixBtnClicked(BatchItemWidget *item);
    void slot_delBtnClicked(BatchItemWidget *item);
    void slot_checkBoxClicked(BatchItemWidget *item);
    void slot_batchItemNameChanged(QString text, BatchItemWidget *item);
    void slot_batchItemsName(BatchItemWidget *item);

private:
    void buildUI();
    void resizeContentFrame();
    void connectRow(BatchItemWidget *row);
    BatchItemWidget *newRow(const QString &name);
    void makeCurrent(BatchItemWidget *row);
    void setSelectAllLook(bool pressed);
    void rebuildFromModel();
    // Needs a row that is in the list; after a call with `deleteNow` true the pointer is no longer
    // valid.
    void removeRow(BatchItemWidget *row, bool deleteNow);
    void takeOverCurrent();

    QLabel *m_titleLabel = nullptr;
    QLabel *m_splitLineLabel = nullptr;
    QToolButton *m_addBtn = nullptr;
    QToolButton *m_resetBtn = nullptr;
    QToolButton *m_selectAllBtn = nullptr;
    QVBoxLayout *m_contentLayout = nullptr;
    QScrollArea *m_contentScrollArea = nullptr;
    QFrame *m_titleFrame = nullptr;
    QFrame *m_contentFrame = nullptr;
    QFrame *m_btnsFrame = nullptr;
    AddBatchItemDialog *m_addBatchItemDialog = nullptr;
    // Holds one name for each row of m_batchItemList. Its order follows the pointers, so anything
    // that needs the order of the rows goes through the list.
    QMap<BatchItemWidget *, QString> m_batchItemNameMap;
    QList<BatchItemWidget *> m_batchItemList;
    // Last state of the select-all button, also used to decide what a click does when the rows
    // differ.
    bool m_isSelectAll = false;
    QString m_styleSheet;
    // Number in the next proposed default name; it does not count the rows.
    int m_nextBatchNumber = 3;
};
