// A set of up to 32 flags in one word. A mask counts as set when any of its bits is.
#pragma once

#include <QtGlobal>

namespace zentrel::utils {

class IFlagManager {
public:
    virtual ~IFlagManager() = default;

    virtual void addFlags(quint32 mask) = 0;
    virtual void removeFlags(quint32 mask) = 0;
    virtual void toggleFlags(quint32 mask) = 0;
    virtual bool flagsSet(quint32 mask) const = 0;
    virtual quint32 flags() const = 0;
};

class FlagManager : public IFlagManager {
public:
    // The results of difference(): the sign tells which way the mask went between two words.
    static constexpr int DIFFERENCE_REMOVED = -1;
    static constexpr int DIFFERENCE_NONE = 0;
    static constexpr int DIFFERENCE_ADDED = 1;

    // clang-format off
    static constexpr quint32 FLAG_NONE = 0,
        FLAG_1  = 1U << 0,  FLAG_2  = 1U << 1,  FLAG_3  = 1U << 2,  FLAG_4  = 1U << 3,
        FLAG_5  = 1U << 4,  FLAG_6  = 1U << 5,  FLAG_7  = 1U << 6,  FLAG_8  = 1U << 7,
        FLAG_9  = 1U << 8,  FLAG_10 = 1U << 9,  FLAG_11 = 1U << 10, FLAG_12 = 1U << 11,
        FLAG_13 = 1U << 12, FLAG_14 = 1U << 13, FLAG_15 = 1U << 14, FLAG_16 = 1U << 15,
        FLAG_17 = 1U << 16, FLAG_18 = 1U << 17, FLAG_19 = 1U << 18, FLAG_20 = 1U << 19,
        FLAG_21 = 1U << 20, FLAG_22 = 1U << 21, FLAG_23 = 1U << 22, FLAG_24 = 1U << 23,
        FLAG_25 = 1U << 24, FLAG_26 = 1U << 25, FLAG_27 = 1U << 26, FLAG_28 = 1U << 27,
        FLAG_29 = 1U << 28, FLAG_30 = 1U << 29, FLAG_31 = 1U << 30, FLAG_32 = 1U << 31;
    // clang-format on

    explicit FlagManager(quint32 value = FLAG_NONE) { init(value); }

    // A mask of zero shares no bit with any word, so FLAG_NONE never counts as set, not even in an
    // empty word.
    static bool valueFlagsSet(quint32 value, quint32 mask) { return (value & mask) != 0; }
    // Subtracts the two tests as 0 or 1. From 0b01 to 0b11 with mask 0b10 that is 1 - 0 = 1, and
    // the way back gives -1. A mask of several bits is judged as a whole: from 0b01 to 0b10 with
    // mask 0b11 nothing changes, as some bit is set both times.
    static int difference(quint32 oldValue, quint32 newValue, quint32 mask)
    {
        return int(valueFlagsSet(newValue, mask)) - int(valueFlagsSet(oldValue, mask));
    }

    void init(quint32 value = FLAG_NONE) { m_flags = value; }
    void addFlags(quint32 mask) override { m_flags |= mask; }
    void removeFlags(quint32 mask) override { m_flags &= ~mask; }
    // Flips each bit on its own: 0b01 toggled with 0b11 becomes 0b10, so flagsSet(0b11) holds
    // before and after.
    void toggleFlags(quint32 mask) override { m_flags ^= mask; }
    bool flagsSet(quint32 mask) const override { return valueFlagsSet(m_flags, mask); }
    quint32 flags() const override { return m_flags; }
    // Replaces the whole word, so flags that are not in the value are lost.
    void setFlags(quint32 value) { m_flags = value; }

private:
    quint32 m_flags = FLAG_NONE;
};

// The base of a class whose flags everyone may read and only the class itself may change.
class FlagOwner {
public:
    bool flagsSet(quint32 mask) const { return m_flags.flagsSet(mask); }
    quint32 flags() const { return m_flags.flags(); }

protected:
    void addFlags(quint32 mask) { m_flags.addFlags(mask); }
    void removeFlags(quint32 mask) { m_flags.removeFlags(mask); }
    void toggleFlags(quint32 mask) { m_flags.toggleFlags(mask); }

private:
    // Private, so that subclasses go through the protected methods and cannot overwrite the whole
    // word.
    FlagManager m_flags;
};

} // namespace zentrel::utils
