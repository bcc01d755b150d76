#pragma once

#include "baredialog.h"

#include <QList>
#include <QString>
#include <QStringList>

class QLabel;
class QTableWidget;
class QTableWidgetItem;
class ToolButtonCombine;

// Lets the user pick device models and cascade counts for offline devices.
// Each row moved into the selected table gets a made-up port name "A" and a
// number that carries on from the last one given.
class AddOffLineDevicesDialog : public OrvantaSpace::BareDialog
{
    Q_OBJECT
public:
    explicit AddOffLineDevicesDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~AddOffLineDevicesDialog() override;

    // The item data role of the model identifier in the type cells.
    static constexpr int ModelRole = Qt::UserRole + 10;
    static constexpr int MaxCascade = 20;
    static constexpr int MaxDevices = 200;

    void setCurDevicesCount(int count) { m_curDevicesCount = count; }
    int getCurDevicesCount() const { return m_curDevicesCount; }
    static void setComNameIndex(int index) { m_comNameIndex = index; }
    static int comNameIndex() { return m_comNameIndex; }
    // [port name, model name, model identifier, cascade count].
    QStringList getRowLineData(int row) const;
    QList<QStringList> getRowLineDataList() const;
    void updateLanguage();

    QTableWidget *availableTable() const { return m_available; }
    QTableWidget *selectedTable() const { return m_selected; }
    ToolButtonCombine *addButton() const { return m_addBtn; }
    ToolButtonCombine *removeButton() const { return m_removeBtn; }

public slots:
    void accept() override;
    void on_itemChanged(QTableWidgetItem *item);
    void on_cellChanged(int row, int column);
    void on_addDevice();
    void on_removeDevice();
    void on_cellDoubleClicked(int row, int column);

private:
    void init();
    void createUi();
    void initData();
    void addModelRow(int model, const QString &name);
    // The message of a count text, empty when it is acceptable.
    QString countProblem(const QString &text) const;
    void information(const QString &text);
    // The width a header needs for its longest word.
    static int headerWidthFor(QTableWidget *table, int column);
    // Every column but the type column as wide as its header needs and at
    // least `least`; the type column takes the rest of the table.
    static void fitHeaders(QTableWidget *table, int typeColumn, int least);

    QTableWidget *m_available = nullptr;
    QTableWidget *m_selected = nullptr;
    ToolButtonCombine *m_addBtn = nullptr;
    ToolButtonCombine *m_removeBtn = nullptr;
    QLabel *m_availableCaption = nullptr;
    QLabel *m_selectedCaption = nullptr;
    int m_curDevicesCount = 0;
    QString m_cellTextBeforeEdit;
    QString m_globalStyle;

    static int m_comNameIndex;
};
