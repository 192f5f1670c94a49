#pragma once

namespace vestar {

/// While it lives, SQLite reaches its files through it, as through a disk whose cache a power cut empties: it keeps
/// what each file was when it was last synced. At the chosen write the power goes: every file of the work area
/// returns to that state, and that write and every later one, read or sync fails, until the power is back.
class PowerSupply {
public:
    PowerSupply();
    ~PowerSupply();
    PowerSupply(const PowerSupply&) = delete;
    PowerSupply& operator=(const PowerSupply&) = delete;

    /// 1 is the next write; 0 cuts at none.
    void cutAtWrite(int write);
    bool isCut() const;
    /// Those since cutAtWrite().
    int writes() const;
    /// Files stay as the cut left them. Close every connection before: their caches still hold what was lost.
    void restore();
};

} // namespace vestar
