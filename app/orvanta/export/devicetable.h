/*
 * Holds the texts, rows and geometry of the connection and redundancy tables and draws them on a
 * painter the caller supplies. The caller sets titles, headers, contents and the row count, then
 * calls the two draw methods. Drawing writes back into the members: the column widths, table tops
 * and column count describe the last drawing and change with the next.
 */
#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

class QPainter;

// One row of the device connection and colour table.
struct DeviceConnectTableInfo
{
    QString commPortName;
    // Counts from 0; the table shows it plus one.
    qint32 deviceId = 0;
    QString modelName;
    QColor deviceColor;
};

// One row of a redundancy table: the relation label per output port.
struct DeviceHotBackupTableInfo
{
    QString commPortName;
    qint32 deviceId = 0;
    QString modelName;
    // How many port cells this row fills. The largest value in a table decides its number of port
    // columns.
    qint32 portCount = 0;
    // Keyed by port number from 0, so key 0 stands under the first port column. A missing key is
    // drawn as an empty cell.
    QMap<int, QString> portRelations;
};

// Draws the device connection table and the redundancy tables of the table
// picture. Never shown.
class DeviceTable : public QWidget
{
    Q_OBJECT
public:
    explicit DeviceTable(QWidget *parent = nullptr);

    QString deviceConnectTableTitle() const { return m_strDeviceConnectTableTitle; }
    void setDeviceConnectTableTitle(const QString &title) { m_strDeviceConnectTableTitle = title; }
    QString deviceHotBackUpTableTitle() const { return m_strDeviceHotBackUpTableTitle; }
    void setDeviceHotBackUpTableTitle(const QString &title) { m_strDeviceHotBackUpTableTitle = title; }
    QStringList deviceConnectTableHeaderInfo() const { return m_lsDeviceConnectTableHeaderInfo; }
    void setDeviceConnectTableHeaderInfo(const QStringList &header) { m_lsDeviceConnectTableHeaderInfo = header; }
    QList<DeviceConnectTableInfo> lsDeviceTableContent() const { return m_lsDeviceTableContent; }
    void setLsDeviceTableContent(const QList<DeviceConnectTableInfo> &rows) { m_lsDeviceTableContent = rows; }
    int deviceConnectTableRow() const { return int(m_nDeviceConnectTableRow); }
    // Takes the number of rows with the header included and moves the redundancy title below the
    // connection table.
    void setDeviceConnectTableRow(int rows);
    int deviceConnectTableColumn() const { return m_nDeviceConnectTableColumn; }
    // The first three columns show port name, device number and model; further ones show the
    // colour.
    void setDeviceConnectTableColumn(int columns) { m_nDeviceConnectTableColumn = columns; }
    QStringList lsDeviceHotBackupHader() const { return m_lsDeviceHotBackupHader; }
    // The captions before the port columns, three of them. Port captions are added while drawing
    // and must not be in this list.
    void setLsDeviceHotBackupHader(const QStringList &header) { m_lsDeviceHotBackupHader = header; }
    QMap<QString, QList<DeviceHotBackupTableInfo>> mapDeviceHotBackupTableInfo() const
    {
        return m_mapDeviceHotBackupTableInfo;
    }
    // Each key gives one table, in the map's sorted key order; a key with an empty list gives
    // none.
    void setMapDeviceHotBackupTableInfo(const QMap<QString, QList<DeviceHotBackupTableInfo>> &map)
    {
        m_mapDeviceHotBackupTableInfo = map;
    }

    void drawDeviceConnectTable(QPainter *painter);
    void drawDeviceHotBackUpTable(QPainter *painter);

    // Where the redundancy title and the tables stand (for checks).
    int hotBackupTitleY() const { return m_nHotBackupTitleY; }
    // The tops of the redundancy tables drawn last, in key order.
    QList<int> hotBackupTableTops() const { return m_hotBackupTops; }
    // The column count of the redundancy table drawn last, not the widest of them; 4 before the
    // first drawing.
    int hotBackupColumnCount() const { return m_nHotBackupColumn; }
    // Column widths of the connection table as drawn last.
    QList<int> connectColumnWidths() const { return m_connectColumnWidths; }

private:
    void paintDeviceConnectTitle(QPainter *painter);
    void paintDeviceConnectGrid(QPainter *painter);
    void paintDeviceConnectHeader(QPainter *painter);
    void paintDeviceConnectContent(QPainter *painter);
    void paintDeviceHotBackupGrid(QPainter *painter);
    void paintDeviceHotBackupHeader(QPainter *painter);
    void paintDeviceHotBackupContent(QPainter *painter, const QList<DeviceHotBackupTableInfo> &rows);
    int hotBackupColumnLeft(int column) const;
    int hotBackupColumnWidth(int column) const;

    quint32 m_nDeviceConnectTableRow = 0;
    qint32 m_nDeviceConnectTableColumn = 0;
    qint32 m_nConnectRowHeight = 30;
    qint32 m_nConnectColumnWidth = 200;
    qint32 m_nConnectTitleWidth = 500;
    qint32 m_nConnectTitleHeight = 40;
    qint32 m_nConnectTitleX = 45;
    qint32 m_nConnectTitleY = 45;
    qint32 m_nConnectTableX = 85;
    // The title's top plus its height, 45 + 40. These are separate values, so moving the title
    // does not move the table.
    qint32 m_nConnectTableY = 85;
    QString m_strDeviceConnectTableTitle;
    QString m_strDeviceHotBackUpTableTitle;
    QStringList m_lsDeviceConnectTableHeaderInfo;
    QList<DeviceConnectTableInfo> m_lsDeviceTableContent;
    quint32 m_nHotBackupRow = 3;
    qint32 m_nHotBackupColumn = 4;
    qint32 m_nHotBackupRowHeight = 40;
    // The unit width; the first two columns take two units each.
    quint32 m_nHotBackupColumnWidth = 160;
    qint32 m_nHotBackupTitleWidth = 500;
    qint32 m_nHotBackupTitleHeight = 40;
    qint32 m_nHotBackupTitleX = 45;
    // Stays 0, the top of the picture, until setDeviceConnectTableRow places the title.
    qint32 m_nHotBackupTitleY = 0;
    qint32 m_nHotBackupTableX = 85;
    // Running position: it is overwritten for each table, and the next one is placed from it.
    qint32 m_nHotBackupTableY = 0;
    QMap<QString, QList<DeviceHotBackupTableInfo>> m_mapDeviceHotBackupTableInfo;
    QStringList m_lsDeviceHotBackupHader;

    // Filled by the grid step and read by the header and content steps.
    QList<int> m_connectColumnWidths;
    QList<int> m_hotBackupTops;
};
