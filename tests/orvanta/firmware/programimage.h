#pragma once

#include <QByteArray>
#include <QString>

// A receiving-card program image: the 256-byte header (data length, four
// version bytes, remark) and the data.
inline QByteArray programImage(int dataLength, const QByteArray &version, const QByteArray &remark, int seed)
{
    QByteArray image(256, '\0');
    image[0] = char(dataLength & 0xFF);
    image[1] = char((dataLength >> 8) & 0xFF);
    image[2] = char((dataLength >> 16) & 0xFF);
    image[3] = char((dataLength >> 24) & 0xFF);
    for (int i = 0; i < 4; ++i)
        image[4 + i] = version.at(i);
    for (int i = 0; i < remark.size() && i < 248; ++i)
        image[8 + i] = remark.at(i);
    for (int i = 0; i < dataLength; ++i)
        image.append(char((i * 13 + seed) & 0xFF));
    return image;
}

inline QByteArray withChecksum(QByteArray image)
{
    quint32 sum = 0x5555;
    for (char c : qAsConst(image))
        sum += uchar(c);
    image.append(char(sum & 0xFF));
    image.append(char((sum >> 8) & 0xFF));
    return image;
}
