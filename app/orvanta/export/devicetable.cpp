/*
 * Draws the connection table and, below it, one redundancy table per map key, all at positions
 * held in members. setDeviceConnectTableRow must come before either drawing, because it fixes both
 * the height of the first table and the place of the redundancy title. Each table is drawn as
 * grid, header and content; in the connection table the grid step also works out the column widths
 * that the other two read. Text widths come from the font the painter holds at the time.
 */
#include "devicetable.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

DeviceTable::DeviceTable(QWidget *parent)
    : QWidget(parent)
{
}

// The count includes the header row, so two devices need 3. The redundancy title then starts at 45
// + 3 * 30 + 40 = 175, which is just where the connection table ends (85 + 90).
void DeviceTable::setDeviceConnectTableRow(int rows)
{
    m_nDeviceConnectTableRow = quint32(rows);
    m_nHotBackupTitleY = m_nConnectTitleY + rows * m_nConnectRowHeight + 40;
}

void DeviceTable::drawDeviceConnectTable(QPainter *painter)
{
    paintDeviceConnectTitle(painter);
    paintDeviceConnectGrid(painter);
    paintDeviceConnectHeader(painter);
    paintDeviceConnectContent(painter);
}

// The box is made as wide as the text in the current font, so a long title is not clipped.
void DeviceTable::paintDeviceConnectTitle(QPainter *painter)
{
    m_nConnectTitleWidth = painter->fontMetrics().horizontalAdvance(m_strDeviceConnectTableTitle);
    painter->drawText(QRect(m_nConnectTitleX, m_nConnectTitleY, m_nConnectTitleWidth, m_nConnectTitleHeight),
                      Qt::AlignLeft | Qt::AlignBottom, m_strDeviceConnectTableTitle);
}

// Works out the column widths and must run before the header and content steps, which loop over
// that list and would draw nothing from an empty one.
void DeviceTable::paintDeviceConnectGrid(QPainter *painter)
{
    m_connectColumnWidths.clear();
    const QFontMetrics metrics = painter->fontMetrics();
    for (int c = 0; c < m_nDeviceConnectTableColumn; ++c) {
        if (c == 0) {
            // The port name column is fixed at twice the base width, 400; the others start at 200
            // and grow to fit their header text. Wide content does not widen a column.
            m_connectColumnWidths << 2 * m_nConnectColumnWidth;
        } else {
            // value() gives an empty text past the end of the header list, so a column count above
            // the number of headers leaves blank captions.
            const QString header = m_lsDeviceConnectTableHeaderInfo.value(c);
            m_connectColumnWidths << std::max(m_nConnectColumnWidth, metrics.horizontalAdvance(header));
        }
    }
    int total = 0;
    for (int w : m_connectColumnWidths)
        total += w;
    const int rows = int(m_nDeviceConnectTableRow);
    const int height = m_nConnectRowHeight * rows;
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRect(m_nConnectTableX, m_nConnectTableY, total, height));
    // Only the inner lines are drawn, from row 1 on, as the outer rectangle already has the edges.
    for (int r = 1; r < rows; ++r) {
        const int y = m_nConnectTableY + m_nConnectRowHeight * r;
        painter->drawLine(m_nConnectTableX, y, m_nConnectTableX + total, y);
    }
    int x = m_nConnectTableX;
    for (int c = 0; c + 1 < m_connectColumnWidths.size(); ++c) {
        x += m_connectColumnWidths.at(c);
        painter->drawLine(x, m_nConnectTableY, x, m_nConnectTableY + height);
    }
}

void DeviceTable::paintDeviceConnectHeader(QPainter *painter)
{
    int x = m_nConnectTableX;
    for (int c = 0; c < m_connectColumnWidths.size(); ++c) {
        const int w = m_connectColumnWidths.at(c);
        painter->drawText(QRect(x, m_nConnectTableY, w, m_nConnectRowHeight), Qt::AlignCenter,
                          m_lsDeviceConnectTableHeaderInfo.value(c));
        x += w;
    }
}

void DeviceTable::paintDeviceConnectContent(QPainter *painter)
{
    // Row 0 is the header, so table row r shows content entry r - 1. Rows beyond the content stay
    // blank, and content beyond the row count is not drawn.
    for (int r = 1; r < int(m_nDeviceConnectTableRow); ++r) {
        if (r - 1 >= m_lsDeviceTableContent.size())
            break;
        const DeviceConnectTableInfo &row = m_lsDeviceTableContent.at(r - 1);
        const int y = m_nConnectTableY + m_nConnectRowHeight * r;
        int x = m_nConnectTableX;
        for (int c = 0; c < m_connectColumnWidths.size(); ++c) {
            const QRect cell(x, y, m_connectColumnWidths.at(c), m_nConnectRowHeight);
            if (c == 0)
                painter->drawText(cell, Qt::AlignCenter, row.commPortName);
            else if (c == 1)
                painter->drawText(cell, Qt::AlignCenter, QString::number(row.deviceId + 1));
            else if (c == 2)
                painter->drawText(cell, Qt::AlignCenter, row.modelName);
            else
                painter->fillRect(cell, QBrush(row.deviceColor, Qt::SolidPattern));
            x += m_connectColumnWidths.at(c);
        }
    }
}

// Draws the title, then stacks the tables in key order. The row, column and top members are set
// anew for each table before the three paint steps, which take their geometry from them.
void DeviceTable::drawDeviceHotBackUpTable(QPainter *painter)
{
    m_hotBackupTops.clear();
    m_nHotBackupTitleWidth = painter->fontMetrics().horizontalAdvance(m_strDeviceHotBackUpTableTitle);
    painter->drawText(QRect(m_nHotBackupTitleX, m_nHotBackupTitleY, m_nHotBackupTitleWidth, m_nHotBackupTitleHeight),
                      Qt::AlignLeft | Qt::AlignBottom, m_strDeviceHotBackUpTableTitle);
    bool first = true;
    int previousRows = 0;
    for (auto it = m_mapDeviceHotBackupTableInfo.cbegin(); it != m_mapDeviceHotBackupTableInfo.cend(); ++it) {
        const QList<DeviceHotBackupTableInfo> &rows = it.value();
        if (rows.isEmpty())
            continue;
        // As many port columns as the widest row has ports.
        int ports = 0;
        for (const DeviceHotBackupTableInfo &row : rows)
            ports = std::max(ports, row.portCount);
        // One more row for the header, and three columns before the ports: port name, model and
        // device number. Rows with 2 and 4 ports give 7 columns.
        m_nHotBackupRow = quint32(rows.size() + 1);
        m_nHotBackupColumn = ports + 3;
        if (first)
            m_nHotBackupTableY = m_nHotBackupTitleY + m_nHotBackupTitleHeight;
        else
            m_nHotBackupTableY = m_nHotBackupTableY + m_nHotBackupRowHeight * previousRows + 20;
        m_hotBackupTops << m_nHotBackupTableY;
        // The port captions are added to the header list for this table alone and taken off again
        // below; otherwise they would pile up from table to table.
        const QStringList saved = m_lsDeviceHotBackupHader;
        for (int p = 1; p <= ports; ++p)
            m_lsDeviceHotBackupHader << tr("网口") + QString::number(p);
        paintDeviceHotBackupGrid(painter);
        paintDeviceHotBackupHeader(painter);
        paintDeviceHotBackupContent(painter, rows);
        m_lsDeviceHotBackupHader = saved;
        previousRows = int(m_nHotBackupRow);
        first = false;
    }
}

// The first two columns are double width, 320 against 160, to hold the port and model names.
int DeviceTable::hotBackupColumnWidth(int column) const
{
    return column < 2 ? int(2 * m_nHotBackupColumnWidth) : int(m_nHotBackupColumnWidth);
}

// Sums the widths of the columns before this one: column 3 starts at 85 + 320 + 320 + 160 = 885.
int DeviceTable::hotBackupColumnLeft(int column) const
{
    int x = m_nHotBackupTableX;
    for (int c = 0; c < column; ++c)
        x += hotBackupColumnWidth(c);
    return x;
}

void DeviceTable::paintDeviceHotBackupGrid(QPainter *painter)
{
    const int rows = int(m_nHotBackupRow);
    // The two extra units pay for the two double columns: 5 columns take 7 * 160 = 1120 pixels.
    // This must agree with hotBackupColumnWidth, or the frame and the column lines part.
    const int width = (m_nHotBackupColumn + 2) * int(m_nHotBackupColumnWidth);
    const int height = m_nHotBackupRowHeight * rows;
    const int top = m_nHotBackupTableY;
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRect(m_nHotBackupTableX, top, width, height));
    for (int r = 1; r < rows; ++r)
        painter->drawLine(m_nHotBackupTableX, top + m_nHotBackupRowHeight * r, m_nHotBackupTableX + width,
                          top + m_nHotBackupRowHeight * r);
    for (int c = 0; c + 1 < m_nHotBackupColumn; ++c) {
        const int x = hotBackupColumnLeft(c + 1);
        painter->drawLine(x, top, x, top + height);
    }
}

void DeviceTable::paintDeviceHotBackupHeader(QPainter *painter)
{
    for (int c = 0; c < m_nHotBackupColumn; ++c)
        painter->drawText(QRect(hotBackupColumnLeft(c), m_nHotBackupTableY, hotBackupColumnWidth(c),
                                m_nHotBackupRowHeight),
                          Qt::AlignCenter, m_lsDeviceHotBackupHader.value(c));
}

void DeviceTable::paintDeviceHotBackupContent(QPainter *painter, const QList<DeviceHotBackupTableInfo> &rows)
{
    for (int r = 1; r < int(m_nHotBackupRow) && r - 1 < rows.size(); ++r) {
        const DeviceHotBackupTableInfo &row = rows.at(r - 1);
        const int y = m_nHotBackupTableY + m_nHotBackupRowHeight * r;
        auto cell = [&](int column) {
            return QRect(hotBackupColumnLeft(column), y, hotBackupColumnWidth(column), m_nHotBackupRowHeight);
        };
        painter->drawText(cell(0), Qt::AlignCenter, row.commPortName);
        painter->drawText(cell(1), Qt::AlignCenter, row.modelName);
        painter->drawText(cell(2), Qt::AlignCenter, QString::number(row.deviceId + 1));
        // Port k, counted from 0, goes to column 3 + k. A port without a relation gives an empty
        // text, and a row with fewer ports than the widest leaves its last cells blank.
        for (int k = 0; k < row.portCount; ++k)
            painter->drawText(cell(3 + k), Qt::AlignCenter, row.portRelations.value(k));
    }
}
