#include "platform/files/compound_file.h"

#include "platform/files/little_endian.h"

namespace vestar {
namespace {

constexpr quint32 lastSector = 0xFFFFFFF9;

// Where the header keeps what the reader needs.
constexpr qsizetype sectorShiftAt = 30;
constexpr qsizetype firstDirectorySectorAt = 48;
constexpr qsizetype smallStreamLimitAt = 56;
constexpr qsizetype firstSmallTableSectorAt = 60;
constexpr qsizetype firstIndexSectorAt = 68;
constexpr qsizetype indexInHeaderAt = 76;
constexpr qsizetype indexInHeaderSize = 436;

// Where a directory entry keeps its stream.
constexpr qsizetype entrySize = 128;
constexpr qsizetype firstSectorInEntry = 116;
constexpr qsizetype sizeInEntry = 120;
constexpr qsizetype smallSectorSize = 64;

/// 0xFFFFFFFF, which ends every chain, outside the bytes.
quint32 numberAt(const QByteArray& bytes, qsizetype at) {
    return at + 4 <= bytes.size() ? qFromLittleEndian<quint32>(bytes.constData() + at) : 0xFFFFFFFF;
}

/// Equal sectors and the table that links them into chains.
struct Sectors {
    QByteArray content;
    qsizetype size;
    QByteArray table;

    QByteArray at(quint32 sector) const { return content.mid(sector * size, size); }

    /// A chain that loops ends when it is as long as all the sectors.
    QByteArray chain(quint32 sector) const {
        QByteArray bytes;
        for (; sector <= lastSector && sector * size < content.size() && bytes.size() < content.size();
             sector = numberAt(table, qsizetype(sector) * 4))
            bytes += at(sector);
        return bytes;
    }
};

Sectors sectorsOf(const QByteArray& file) {
    const qsizetype size = file[sectorShiftAt] == 12 ? 4096 : 512;
    Sectors sectors{file.mid(size), size};
    QByteArray index = file.mid(indexInHeaderAt, indexInHeaderSize);
    for (quint32 next = numberAt(file, firstIndexSectorAt); next <= lastSector && index.size() < file.size();) {
        const QByteArray sector = sectors.at(next);
        index += sector.left(size - 4);
        next = numberAt(sector, size - 4);
    }
    for (qsizetype at = 0; at < index.size() && sectors.table.size() < file.size(); at += 4)
        sectors.table += sectors.at(numberAt(index, at));
    return sectors;
}

} // namespace

bool isCompoundFile(const QByteArray& file) {
    return file.startsWith("\xD0\xCF\x11\xE0");
}

QByteArray compoundStream(const QByteArray& file, const QString& streamName) {
    if (file.size() < 512 || !isCompoundFile(file))
        return {};
    QByteArray name;
    for (const QChar character : streamName + QChar())
        name += littleEndian(quint16(character.unicode()));

    const Sectors sectors = sectorsOf(file);
    const QByteArray directory = sectors.chain(numberAt(file, firstDirectorySectorAt));
    for (qsizetype entry = 0; entry < directory.size(); entry += entrySize) {
        if (directory.mid(entry, name.size()) != name)
            continue;
        const quint32 first = numberAt(directory, entry + firstSectorInEntry);
        const quint32 size = numberAt(directory, entry + sizeInEntry);
        if (size >= numberAt(file, smallStreamLimitAt))
            return sectors.chain(first).left(size);
        // The small streams lie in the stream of the first entry, the root.
        const Sectors small{sectors.chain(numberAt(directory, firstSectorInEntry)), smallSectorSize,
                            sectors.chain(numberAt(file, firstSmallTableSectorAt))};
        return small.chain(first).left(size);
    }
    return {};
}

} // namespace vestar
