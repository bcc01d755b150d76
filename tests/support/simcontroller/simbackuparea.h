#pragma once

#include <QByteArray>
#include <QMutex>

#include <memory>

class SimEngine;

// The backup area of an all-in-one controller (registers 0x1A00xxxx) and its
// template-load state, for the controller plug-in's tests.
//
// Backup: the start byte 0x9A makes the state register 0x1A000001 read 0
// (busy) `busyPolls` times, then `finalState` ('X' ready, 'Y' no receiving
// card, 'Z' failed). The header register 0x1A000100 serves the first 256
// bytes of `image`; reads of 0x1A000101 serve the body as a stream, each in
// the length asked for.
// Restore: the start byte 0xBA begins one; the header and the sending-card
// stream written to 0x1A000100 / 0x1A000101 are kept; after 'x' at
// 0x1A000002 that register reads `acceptFlag` and 0x1A000003 reads `endFlag`.
// Receiving-card records land in the engine's memory as any write does.
struct SimBackupState
{
    mutable QMutex lock;
    QByteArray image;
    int busyPolls = 1;
    char finalState = 'X';
    quint8 acceptFlag = 0x80;
    quint8 endFlag = 'd';
    // Seen by the simulator.
    int statePolls = 0;
    int streamPos = 0;
    bool backupStarted = false;
    int restoreStarts = 0;
    QByteArray restoredHeader;
    QByteArray restoredStream;
    bool finishWritten = false;
};

namespace SimBackupArea {

std::shared_ptr<SimBackupState> install(SimEngine *engine, quint8 dest, const QByteArray &image);

// A ".pbk" image: header (model, body length, both checksums), the
// sending-card section, the receiving-card records and the two end marks.
struct Record
{
    quint32 address = 0;
    QByteArray data;
};
QByteArray makeImage(quint16 model, const QByteArray &sendSection, const QList<Record> &records);
quint16 sectionChecksum(const QByteArray &bytes);

} // namespace SimBackupArea

// The template-load state register 0x02200073 of device `dest`: after a load
// (a write to 0x02200070) it reads 1 (loading) `pendingReads` times, then 2.
struct SimTemplateState
{
    mutable QMutex lock;
    int pendingReads = 0;
    int readsSinceLoad = 0;
    int loads = 0;
};

namespace SimTemplateArea {
std::shared_ptr<SimTemplateState> install(SimEngine *engine, quint8 dest, int pendingReads);
} // namespace SimTemplateArea
