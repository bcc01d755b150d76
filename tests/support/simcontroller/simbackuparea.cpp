/*
 * Simulates two register areas by hooking a write observer and a read provider into the engine for
 * one device. Writes move a small shared state forward, and reads answer from it, counting polls
 * or stream position as they go. Both hooks share ownership of the state with the caller, who can
 * adjust the answers or inspect what was written. Its mutex is held during each access by the
 * hooks, so a caller on another thread must take it too. makeImage() builds an image that the
 * backup side can serve.
 */
#include "simbackuparea.h"

#include "simengine.h"

#include <QList>

namespace {
constexpr quint32 StartAddress = 0x1A000000;
constexpr quint32 StateAddress = 0x1A000001;
constexpr quint32 FinishAddress = 0x1A000002;
constexpr quint32 EndAddress = 0x1A000003;
constexpr quint32 HeaderAddress = 0x1A000100;
constexpr quint32 StreamAddress = 0x1A000101;

// Writes the low byte first: 0x1234 is stored as 34 12. The array must already reach to at + 1, as
// nothing is resized here.
void put16(QByteArray &b, int at, quint32 v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}

void put32(QByteArray &b, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

// The mark is 64 bytes: four fixed bytes, the section's length in little-endian order, then bytes
// 8 to 63 each holding their own index.
QByteArray endMark(int length)
{
    QByteArray mark(64, '\0');
    mark[0] = char(0x55);
    mark[1] = char(0xAA);
    mark[2] = char(0xCC);
    mark[3] = char(0x33);
    put32(mark, 4, quint32(length));
    for (int i = 8; i < 64; ++i)
        mark[i] = char(i);
    return mark;
}
} // namespace

namespace SimBackupArea {

// Adds the bytes to a start value of 0x5555 and wraps at 16 bits. An empty section gives 0x5555,
// and bytes 01 02 give 0x5558. The cast to quint8 matters where char is signed: 0xFF has to add
// 255, not take away 1.
quint16 sectionChecksum(const QByteArray &bytes)
{
    quint16 sum = 0x5555;
    for (char c : bytes)
        sum = quint16(sum + quint8(c));
    return sum;
}

QByteArray makeImage(quint16 model, const QByteArray &sendSection, const QList<Record> &records)
{
    QByteArray recv;
    for (const Record &r : records) {
        // Each record starts with 10 bytes: the address in bytes 0 to 3, two zero bytes, and the
        // data length in bytes 6 to 9.
        QByteArray head(10, '\0');
        put32(head, 0, r.address);
        put32(head, 6, quint32(r.data.size()));
        recv.append(head);
        recv.append(r.data);
    }
    QByteArray header(256, '\0');
    put16(header, 0, model);
    // The length covers both sections and the two 64-byte end marks, but not the 256-byte header.
    // A sending section of 100 bytes and one record with 20 bytes of data give 100 + 30 + 128 =
    // 258, in an image of 514 bytes.
    put32(header, 2, quint32(sendSection.size() + recv.size() + 128));
    put16(header, 6, sectionChecksum(sendSection));
    put16(header, 130, sectionChecksum(recv));
    // Fills the gap between the two checksums, bytes 8 to 129, with values from 0x30 to 0x36. It
    // must stop before 130, where the second checksum is already stored.
    for (int i = 8; i < 130; ++i)
        header[i] = char(0x30 + i % 7);
    return header + sendSection + recv + endMark(sendSection.size()) + endMark(recv.size());
}

std::shared_ptr<SimBackupState> install(SimEngine *engine, quint8 dest, const QByteArray &image)
{
    auto state = std::make_shared<SimBackupState>();
    state->image = image;
    engine->addWriteObserver([state, dest](const SimFrame &f) {
        if (f.deviceType != 0 || f.dest != dest)
            return;
        QMutexLocker locker(&state->lock);
        // An empty write counts as 0, which matches none of the start or finish bytes below.
        const quint8 first = f.data.isEmpty() ? 0 : quint8(f.data.at(0));
        if (f.address == StartAddress && first == 0x9A) {
            // A new backup rewinds both the poll count and the stream, so the image can be read
            // again from its beginning.
            state->backupStarted = true;
            state->statePolls = 0;
            state->streamPos = 0;
        } else if (f.address == StartAddress && first == 0xBA) {
            ++state->restoreStarts;
            state->restoredHeader.clear();
            state->restoredStream.clear();
            state->finishWritten = false;
        } else if (f.address == HeaderAddress) {
            state->restoredHeader = f.data;
        } else if (f.address == StreamAddress) {
            // Stream writes are joined in order of arrival, as they all go to the same address and
            // carry no offset.
            state->restoredStream.append(f.data);
        } else if (f.address == FinishAddress && first == 'x') {
            state->finishWritten = true;
        }
    });
    engine->addReadProvider([state, dest](const SimFrame &f, QByteArray *data) {
        if (f.deviceType != 0 || f.dest != dest)
            return false;
        QMutexLocker locker(&state->lock);
        switch (f.address) {
        case StateAddress:
            // Until a backup is started this stays busy, however often it is polled. With
            // busyPolls at 1, the first poll after the start reads 0 and the second reads
            // finalState.
            if (!state->backupStarted || state->statePolls < state->busyPolls) {
                ++state->statePolls;
                *data = QByteArray(1, '\0');
            } else {
                *data = QByteArray(1, state->finalState);
            }
            return true;
        case HeaderAddress:
            *data = state->image.left(256).leftJustified(f.length, '\0', true);
            return true;
        case StreamAddress:
            *data = state->image.mid(256 + state->streamPos, f.length).leftJustified(f.length, '\0', true);
            // Advances by the length asked for, not by what was left in the image. Each answer is
            // padded with zeros to that length, so reads past the end give zeros only.
            state->streamPos += f.length;
            return true;
        case FinishAddress:
            *data = QByteArray(1, state->finishWritten ? char(state->acceptFlag) : '\0');
            return true;
        case EndAddress:
            *data = QByteArray(1, state->finishWritten ? char(state->endFlag) : '\0');
            return true;
        default:
            // False tells the engine that this provider did not answer the read.
            return false;
        }
    });
    return state;
}

} // namespace SimBackupArea

namespace SimTemplateArea {

std::shared_ptr<SimTemplateState> install(SimEngine *engine, quint8 dest, int pendingReads)
{
    auto state = std::make_shared<SimTemplateState>();
    state->pendingReads = pendingReads;
    engine->addWriteObserver([state, dest](const SimFrame &f) {
        if (f.deviceType == 0 && f.dest == dest && f.address == 0x02200070) {
            QMutexLocker locker(&state->lock);
            ++state->loads;
            state->readsSinceLoad = 0;
        }
    });
    engine->addReadProvider([state, dest](const SimFrame &f, QByteArray *data) {
        if (f.deviceType != 0 || f.dest != dest || f.address != 0x02200073)
            return false;
        QMutexLocker locker(&state->lock);
        // The count also starts at zero on install, so the first pendingReads reads give 1 even
        // before any load. With pendingReads at 2, the reads after a load give 1, 1, 2, and then
        // stay at 2 until the next load.
        const bool loading = state->readsSinceLoad < state->pendingReads;
        ++state->readsSinceLoad;
        *data = QByteArray(1, char(loading ? 1 : 2));
        return true;
    });
    return state;
}

} // namespace SimTemplateArea
