/*
 * Wraps one stream in an OLE compound file, built in memory. Plan fixes the sector counts first
 * and the other functions derive their sector numbers from it, so toCompoundFile must join the
 * parts in the order that Plan assumes. Sectors are numbered from 0 behind the header, which puts
 * the stream at sector 0.
 */
#include "platform/files/compound_file.h"

#include "platform/files/little_endian.h"

namespace vestar {
namespace {

using u16 = quint16;
using u32 = quint32;

constexpr u32 sectorSize = 512;
constexpr u32 linksPerSector = sectorSize / 4;
constexpr u32 linksInHeader = 109;
/// A shorter stream would have to live in the mini stream.
constexpr u32 smallestStream = 4096;

constexpr u32 none = 0xFFFFFFFF;
constexpr u32 endOfChain = 0xFFFFFFFE;
constexpr u32 holdsTable = 0xFFFFFFFD;
constexpr u32 holdsIndex = 0xFFFFFFFC;

u32 dividedUp(u32 amount, u32 unit) {
    return (amount + unit - 1) / unit;
}

/// The file's sectors in order: the stream, one of directory, the allocation table, the index of that table.
struct Plan {
    u32 stream;
    u32 table = 0;
    u32 index = 0;

    explicit Plan(u32 streamSectors) : stream(streamSectors) {
        // The table also lists its own sectors and those of its index, so adding one may call for
        // another: 127 stream sectors and the directory fill the 128 links of one table sector,
        // and that sector itself, the 129th, needs a second.
        while (table * linksPerSector < firstIndex() + index) {
            ++table;
            index = table > linksInHeader ? dividedUp(table - linksInHeader, linksPerSector - 1) : 0;
        }
    }
    u32 firstTable() const { return stream + 1; }
    u32 firstIndex() const { return firstTable() + table; }

    QByteArray tableSectorNumbers(u32 from, u32 count) const {
        QByteArray numbers;
        for (u32 at = from; at < from + count; ++at)
            numbers += littleEndian(at < table ? firstTable() + at : none);
        return numbers;
    }
};

// The parts come to 34, 10, 32 and 436 bytes, together one sector; a change in the size of one
// shifts what follows.
QByteArray header(const Plan& plan) {
    const QByteArray signature = QByteArray::fromHex("D0CF11E0A1B11AE1").leftJustified(24, '\0');
    const QByteArray versionAndSizes = littleEndian(u16(0x3E), u16(3), u16(0xFFFE), u16(9), u16(6));
    return signature + versionAndSizes + QByteArray(10, '\0') +
           littleEndian(plan.table, plan.stream, u32(0), smallestStream, endOfChain, u32(0),
                        plan.index > 0 ? plan.firstIndex() : endOfChain, plan.index) +
           plan.tableSectorNumbers(0, linksInHeader);
}

enum class Entry : quint8 { Unused = 0, Stream = 2, Root = 5 };

// Gives 128 bytes, so four entries fill the directory's sector. A name may have up to 31
// characters, since it shares 64 bytes with its closing zero and leftJustified does not shorten a
// longer one.
QByteArray directoryEntry(const QString& name, Entry kind, u32 child = none, u32 firstSector = 0, u32 size = 0) {
    QByteArray entry;
    for (const QChar character : name)
        entry += littleEndian(u16(character.unicode()));
    const bool used = kind != Entry::Unused;
    const u16 nameSize = used ? u16(entry.size() + 2) : 0;
    entry = entry.leftJustified(64, '\0') + littleEndian(nameSize, quint8(kind), quint8(used), none, none, child);
    return entry.leftJustified(116, '\0') + littleEndian(firstSector, size, u32(0));
}

QByteArray allocationTable(const Plan& plan) {
    QByteArray table;
    // A stream of 8 sectors gets the links 1 to 7 and an end mark; the second end mark below is
    // the directory's.
    for (u32 next = 1; next < plan.stream; ++next)
        table += littleEndian(next);
    table += littleEndian(endOfChain, endOfChain) + littleEndian(holdsTable).repeated(plan.table) +
             littleEndian(holdsIndex).repeated(plan.index);
    // Filling with 0xFF bytes makes the remaining links equal to `none`.
    return table.leftJustified(plan.table * sectorSize, '\xFF');
}

QByteArray tableIndex(const Plan& plan) {
    QByteArray index;
    // The last link of an index sector leads to the next one, which leaves 127 for table sectors.
    for (u32 sector = 0; sector < plan.index; ++sector)
        index += plan.tableSectorNumbers(linksInHeader + sector * (linksPerSector - 1), linksPerSector - 1) +
                 littleEndian(sector + 1 < plan.index ? plan.firstIndex() + sector + 1 : endOfChain);
    return index;
}

} // namespace

QByteArray toCompoundFile(const QString& streamName, QByteArray stream) {
    const Plan plan(dividedUp(std::max(u32(stream.size()), smallestStream), sectorSize));
    const u32 size = plan.stream * sectorSize;
    // The directory records the padded size, so a reader gets these zeros as part of the stream.
    stream.append(size - stream.size(), '\0');
    const QByteArray directory = directoryEntry("Root Entry", Entry::Root, 1, endOfChain) +
                                 directoryEntry(streamName, Entry::Stream, none, 0, size) +
                                 directoryEntry({}, Entry::Unused).repeated(2);
    return header(plan) + stream + directory + allocationTable(plan) + tableIndex(plan);
}

} // namespace vestar
