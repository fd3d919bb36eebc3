/*
 * Tests the start-of-day routines against an in-memory INI store and a host that records every
 * side effect as text, so each test can compare the exact sequence of boxes, log entries, beeps,
 * sleeps and deletions. The recovery tests put values into the two protection copies. They then
 * check which copy is read, what is added to the counters and the stored connection record, and
 * whether the notice, the write error or a silent deletion follows. The day, month and period
 * tests put stamps and counters into the store, then check the values written, the order of store
 * writes and the boxes shown. Looping tests build a fresh store and host for each case but share
 * the fixture's input, so any case that changes that input restores it afterwards.
 */
#include "engine/start_of_day.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "tests/support/memory_ini.h"

namespace quon {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using test::MemoryIni;

// Records every effect in one ordered list.
class RecordingHost : public StartOfDayHost {
public:
    // Copy contents keyed by which copy and which key. A key absent from the map reads back as an
    // empty string, which is how the cases model a copy that lacks a key.
    std::map<std::pair<ProtectCopy, std::string>, std::string> copies;
    // Every effect in call order as plain text, so ElementsAre checks content and order together.
    // DeleteProtectFiles only records an event and leaves copies untouched, so a later run can be
    // handed the same copies.
    std::vector<std::string> events;
    // One entry per key read, naming the copy it came from; the recovery cases count Next entries
    // here to see whether the second copy was consulted at all.
    std::vector<ProtectCopy> copiesRead;

    std::string ReadProtectValue(ProtectCopy copy, const char* key) override {
        copiesRead.push_back(copy);
        auto it = copies.find({copy, key});
        return it == copies.end() ? "" : it->second;
    }
    void DeleteProtectFiles() override { events.push_back("delete protection copies"); }
    void WriteEventLog(EventLogCode code, const std::string& value) override {
        // The numeric event code leads the value, so a reset entry reads as "log 2 Reset".
        events.push_back("log " + std::to_string(code) + " " + value);
    }
    void DeleteLogs() override { events.push_back("delete logs"); }
    void ShowBox(const std::string& text, BoxKind kind) override {
        // The kind prefix lets kNotice and kWriteError be matched as whole events, including the
        // box kind.
        events.push_back((kind == BoxKind::Error ? "error box: " : "info box: ") + text);
    }
    void Beep(unsigned hz, unsigned ms) override {
        events.push_back("beep " + std::to_string(hz) + " " + std::to_string(ms));
    }
    void Sleep(unsigned ms) override { events.push_back("sleep " + std::to_string(ms)); }

    std::vector<std::string> Boxes() const {
        std::vector<std::string> boxes;
        for (const auto& e : events)
            if (e.find(" box: ") != std::string::npos) boxes.push_back(e);
        return boxes;
    }
};

// Expected info box after a recovery that stored its counters while notifications are on.
const std::string kNotice =
    "info box: данные прерванного соединения были успешно сохранены\n[ отключить оповещение можно в настройках "
    "программы ]";
// Expected error box when the recovered counters cannot be stored; it comes in place of kNotice,
// never alongside it.
const std::string kWriteError =
    "error box: внимание! возникла ошибка при попытке записать данные на диск\n[ сохранённые данные прерванного "
    "соединения не будут учтены ]";

class StartOfDay : public ::testing::Test {
protected:
    MemoryIni store;
    RecordingHost host;
    StartOfDayInput in;

    // Baseline counters that the recovery sums and log remainders are worked from: day 5000, month
    // 70000, up 3000, month limit 100000, up limit 0. A comma separator shows up in fractional
    // store values such as the bank.
    void SetUp() override {
        in.today = {2007, 4, 20};
        in.decimalSeparator = ',';
        in.counters = Counters{};
        in.counters.day = 5000;
        in.counters.month = 70000;
        in.counters.up = 3000;
        in.counters.monthlim = 100000;
        in.counters.uplim = 0;
    }
    // A nullptr leaves that key out of the fixture host's copy, which differs from an empty value
    // only in that no map entry exists.
    void Copy(ProtectCopy copy, const char* d, const char* u) {
        if (d) host.copies[{copy, "Dbytes"}] = d;
        if (u) host.copies[{copy, "Ubytes"}] = u;
    }
    // The last normal start was on this day and month.
    void LastStart(const char* day, const char* month) {
        store.Set("reset", "date", day);
        store.Set("reset", "month", month);
    }
    // data.period 2 together with alt.next and alt.period is the setup under which the period-end
    // tests close periods.
    void OwnPeriod(const char* next, const char* length) {
        store.Fill({
            {"data", "period", "2"}, {"alt", "next", next}, {"alt", "period", length}
        });
    }
};

TEST_F(StartOfDay, RecoveryReadsTheSecondCopyOnlyWhenTheFirstYieldsNothing) {
    // In memory: day 5000, month 70000, up 3000.
    struct Case {
        const char *prevD, *prevU, *nextD, *nextU;
        bool readsNext;
        const char *up, *day, *month;  // nullptr: nothing is recovered
    };
    // Prev is read first. Next is read only when neither Dbytes nor Ubytes of Prev gives a value
    // of 0 or more. For example, Prev "-5"/"-1" falls through to Next 40/4, giving up 3004, day
    // 5040 and month 70040. A value past 64 bits counts as below 0, yet Prev still wins on its
    // valid Ubytes.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, nullptr, true, nullptr, nullptr, nullptr},  // no copies
        {"0", "0", "700", "700", false, nullptr, nullptr, nullptr},  // zeros are a reading: nothing to add
        {"0", "-1", "40", "4", false, nullptr, nullptr, nullptr},
        {nullptr, nullptr, "5000", nullptr, true, "3000", "10000", "75000"},
        {"1000", "200", "9", "9", false, "3200", "6000", "71000"},
        {"-5", "300", "9", "9", false, "3300", "5000", "70000"},  // negative counts as 0
        {"-5", "-1", "40", "4", true, "3004", "5040", "70040"},   // both below 0: the second copy
        {"abc", "", "40", "x", true, "3000", "5040", "70040"},    // not a number counts as below 0
        {"5000000000", "1", nullptr, nullptr, false, "3001", "5000005000", "5000070000"},  // past 32 bits
        {"18446744073709551616", "2", nullptr, nullptr, false, "3002", "5000", "70000"},    // past 64 bits
    };
    // Each case gets its own store and host, so reads, writes and events never leak between cases.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prevD ? c.prevD : "-") + "/" + (c.prevU ? c.prevU : "-"));
        MemoryIni s;
        RecordingHost h;
        if (c.prevD) h.copies[{ProtectCopy::Prev, "Dbytes"}] = c.prevD;
        if (c.prevU) h.copies[{ProtectCopy::Prev, "Ubytes"}] = c.prevU;
        if (c.nextD) h.copies[{ProtectCopy::Next, "Dbytes"}] = c.nextD;
        if (c.nextU) h.copies[{ProtectCopy::Next, "Ubytes"}] = c.nextU;
        RecoverInterruptedSession(s, h, in);

        // copiesRead gains one entry per key read, so any Next entry means the fallback ran.
        const bool readNext = std::count(h.copiesRead.begin(), h.copiesRead.end(), ProtectCopy::Next) > 0;
        EXPECT_EQ(readNext, c.readsNext);
        // When the chosen copy adds nothing, as with all zeros, no write happens, no box is shown
        // and the copies are not deleted.
        if (!c.up) {
            EXPECT_THAT(s.writes, IsEmpty());
            EXPECT_THAT(h.events, IsEmpty());  // the copies stay
            continue;
        }
        EXPECT_EQ(s.Get("bytes", "up"), c.up);
        EXPECT_EQ(s.Get("bytes", "day"), c.day);
        EXPECT_EQ(s.Get("bytes", "month"), c.month);
        // The notice always comes before the deletion, so the copies survive until the counters
        // are stored.
        EXPECT_THAT(h.events, ElementsAre(kNotice, "delete protection copies"));
    }
}

// Prev 1000/200 on top of day 5000, month 70000, up 3000. The first log line holds received, new
// day 6000, new month 71000, and 29000 left of the 100000 limit. The second holds sent, new up
// 3200, and -3200 against the up limit of 0.
TEST_F(StartOfDay, RecoveryLogsResetAndBothConnectionEntriesBeforeStoring) {
    in.eventLogOn = true;
    Copy(ProtectCopy::Prev, "1000", "200");
    RecoverInterruptedSession(store, host, in);
    EXPECT_THAT(host.events, ElementsAre("log 2 Reset", "log 5 1000:6000:71000:29000:[reset]", "log 6 200:3200:-3200",
                                         kNotice, "delete protection copies"));

    // host.copies is still intact after the first run, because deletion is only recorded, so the
    // second run sees the same copies.
    RecordingHost quiet;
    quiet.copies = host.copies;
    in.eventLogOn = false;
    // With logging off and reset.notify 0, the run writes silently, and only the deletion is left
    // as an event.
    store.Set("reset", "notify", "0");
    RecoverInterruptedSession(store, quiet, in);
    EXPECT_THAT(quiet.events, ElementsAre("delete protection copies"));
}

TEST_F(StartOfDay, RecoveryThatCannotStoreShowsTheWriteErrorAndNeverTheNotice) {
    // Any one of the three counter keys failing is enough to show the error box, and the copies
    // are deleted even then.
    for (const char* failing : {"up", "day", "month"}) {
        SCOPED_TRACE(failing);
        MemoryIni s;
        RecordingHost h;
        s.failing.insert(std::string("bytes.") + failing);
        h.copies[{ProtectCopy::Prev, "Dbytes"}] = "1000";
        RecoverInterruptedSession(s, h, in);
        EXPECT_THAT(h.events, ElementsAre(kWriteError, "delete protection copies"));
    }
}

TEST_F(StartOfDay, RecoveryAddsOnlyWhatTheCountersDoNotHoldOfTheCopiesConnection) {
    // The copies name connection 7 "Dial" with 4000 received, 400 sent, 60 s up; counters day 5000, up 3000.
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> record;  // [bytes] session_* keys
        const char *day, *up;  // nullptr: nothing is added, the copies are deleted without a notice
    };
    // The copies describe connection 7 "Dial": 4000 received, 400 sent, 60 s. A matching record
    // subtracts what it already holds, so "stored in part" adds 3000 to the day and 0 to up. A
    // record that differs by handle, entry, a longer duration or a start from another run adds the
    // copies whole: day 9000, up 3400.
    const Case cases[] = {
        {"no record", {}, "9000", "3400"},
        {"stored whole before", {{"handle", "7"}, {"entry", "Dial"}, {"in", "4000"}, {"out", "400"}, {"time", "60000"}},
         nullptr, nullptr},
        {"stored in part (a record without a beginning)", {{"handle", "7"}, {"entry", "Dial"}, {"in", "1000"}, {"out", "400"}, {"time", "20000"}},
         "8000", "3000"},
        {"another handle", {{"handle", "8"}, {"entry", "Dial"}, {"in", "1000"}, {"out", "100"}, {"time", "0"}},
         "9000", "3400"},
        {"another entry", {{"handle", "7"}, {"entry", "Dial 2"}, {"in", "1000"}, {"out", "100"}, {"time", "0"}},
         "9000", "3400"},
        {"a longer connection on the same handle",
         {{"handle", "7"}, {"entry", "Dial"}, {"in", "1000"}, {"out", "100"}, {"time", "90000"}}, "9000", "3400"},
        // The copies' connection began at 1700000000000 ms, an hour after the system started.
        {"stored in part, begun at the same instant",
         {{"handle", "7"}, {"entry", "Dial"}, {"in", "1000"}, {"out", "400"}, {"time", "20000"},
          {"start", "1700000004000"}},
         "8000", "3000"},
        {"an earlier connection that got the same handle",
         {{"handle", "7"}, {"entry", "Dial"}, {"in", "1000"}, {"out", "400"}, {"time", "20000"},
          {"start", "1699999990000"}},
         "9000", "3400"},
        {"stored in part, the wall clock set 10 s forward since",
         {{"handle", "7"}, {"entry", "Dial"}, {"in", "1000"}, {"out", "400"}, {"time", "20000"},
          {"start", "1699999990000"}, {"start_tick", "3600000"}},
         "8000", "3000"},
        // The system's previous run ended right after the record.
        {"begun as long after the start of the system's previous run",
         {{"handle", "7"}, {"entry", "Dial"}, {"in", "1000"}, {"out", "400"}, {"time", "20000"},
          {"start", "1699996380000"}, {"start_tick", "3600000"}},
         "9000", "3400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryIni s;
        RecordingHost h;
        // Record keys are stored under [bytes] with a session_ prefix, e.g. session_handle.
        for (const auto& [key, value] : c.record) s.Set("bytes", (std::string("session_") + key).c_str(), value);
        // The copies carry the connection's identity (handle, entry, start in wall-clock and tick
        // milliseconds) besides the byte counts, so recovery can match it against the stored
        // record.
        h.copies = {{{ProtectCopy::Prev, "Dbytes"}, "4000"}, {{ProtectCopy::Prev, "Ubytes"}, "400"},
                    {{ProtectCopy::Prev, "Handle"}, "7"},     {{ProtectCopy::Prev, "Entry"}, "Dial"},
                    {{ProtectCopy::Prev, "Duration"}, "60000"}, {{ProtectCopy::Prev, "Start"}, "1700000000000"},
                    {{ProtectCopy::Prev, "StartTick"}, "3600000"}};
        RecoverInterruptedSession(s, h, in);
        // A record that already holds the whole connection leads to a silent deletion without any
        // store write.
        if (!c.day) {
            EXPECT_THAT(s.writes, IsEmpty());
            EXPECT_THAT(h.events, ElementsAre("delete protection copies"));
            continue;
        }
        EXPECT_EQ(s.Get("bytes", "day"), c.day);
        EXPECT_EQ(s.Get("bytes", "up"), c.up);
        // The counters now hold the whole of the copies' connection.
        const StoredConnection held = ReadStoredConnection(s);
        EXPECT_EQ(held.id.handle, 7u);
        EXPECT_EQ(held.id.entry, "Dial");
        EXPECT_EQ(held.id.startMs, 1700000000000);
        EXPECT_EQ(held.id.startTickMs, 3600000);
        EXPECT_EQ(held.totals.in, 4000);
        EXPECT_EQ(held.totals.out, 400);
        EXPECT_EQ(held.totals.duration, 60000);
        EXPECT_THAT(h.events, ElementsAre(kNotice, "delete protection copies"));
    }
}

// For both named and unnamed copies, the second run must see that its counters already contain the
// copies' bytes and add nothing.
TEST_F(StartOfDay, RecoveryRepeatedAfterAKillAddsNothing) {
    // Copies of this version and of an older one that named no connection.
    for (bool named : {true, false}) {
        SCOPED_TRACE(named);
        MemoryIni s;
        RecordingHost first;
        // The fixture host is only scratch space for Copy here; each run gets its own host holding
        // the same copies.
        host.copies.clear();
        Copy(ProtectCopy::Prev, "1000", "200");
        if (named) host.copies[{ProtectCopy::Prev, "Handle"}] = "7";
        first.copies = host.copies;
        in.eventLogOn = true;
        RecoverInterruptedSession(s, first, in);
        ASSERT_EQ(s.Get("bytes", "day"), "6000");

        // Killed before the copies were deleted: the next start finds them again with the counters written.
        RecordingHost again;
        again.copies = first.copies;
        // The counters the first run wrote (6000, 71000, 3200) are what the next start would read
        // back into its input.
        in.counters.day = 6000;
        in.counters.month = 71000;
        in.counters.up = 3200;
        RecoverInterruptedSession(s, again, in);
        EXPECT_EQ(s.Get("bytes", "day"), "6000");
        EXPECT_EQ(s.Get("bytes", "up"), "3200");
        EXPECT_THAT(again.events, ElementsAre("delete protection copies"));
        // Restores the shared input so that the next loop pass starts from the baseline counters
        // again.
        in.counters.day = 5000;
        in.counters.month = 70000;
        in.counters.up = 3000;
    }
}

// A refused record key stops the counters as well: the store shows no writes at all, not a partial
// set.
TEST_F(StartOfDay, RecoveryWritesTheCountersAndTheRecordInOneWrite) {
    Copy(ProtectCopy::Prev, "1000", "200");
    // One refused key leaves all of them unwritten.
    store.failing.insert("bytes.session_in");
    RecoverInterruptedSession(store, host, in);
    EXPECT_THAT(store.writes, IsEmpty());
    EXPECT_THAT(host.events, ElementsAre(kWriteError, "delete protection copies"));
}

TEST_F(StartOfDay, NewDayIsADifferentDayTextOnly) {
    struct Case { const char* lastDay; CivilDate today; bool newDay; };
    // The stored day text is compared with today's two-digit day. A match in another month is not
    // a new day, and "5" differs from "05". A new day writes bytes.day 0 and shows nothing.
    const Case cases[] = {
        {"20", {2007, 4, 20}, false},
        {"20", {2007, 5, 20}, false},  // the same day number of another month
        {"19", {2007, 4, 20}, true},
        {"-1", {2007, 4, 20}, true},
        {"5", {2007, 4, 5}, true},  // plain text comparison: "5" is not "05"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastDay);
        MemoryIni s;
        RecordingHost h;
        s.Set("reset", "date", c.lastDay);
        s.Set("bytes", "day", "123");
        in.today = c.today;
        EXPECT_EQ(HandleNewDay(s, h, in), c.newDay);
        EXPECT_EQ(s.Get("bytes", "day"), c.newDay ? "0" : "123");
        EXPECT_THAT(h.events, IsEmpty());
    }
}

// Calendar mode at a month change: month3 takes month2, month2 takes month1, month1 takes
// bytes.month as text. The bank then gains the limit minus the month's use, and the month, day and
// up counters are cleared.
TEST_F(StartOfDay, NewMonthInCalendarModeShiftsTheTableBanksAndClears) {
    LastStart("31", "03");
    in.today = {2007, 4, 1};
    store.Fill({
        {"table", "month1", "300"}, {"table", "month2", "200"}, {"table", "month3", "100"},
        {"bytes", "month", "1500,5"}, {"bytes", "day", "10"}, {"bytes", "up", "20"}, {"bytes", "monthlim", "1000"},
        {"bytes", "backup", "2000"}, {"data", "backup", "1"}
    });
    RunStartOfDaySteps(store, host, in);

    EXPECT_EQ(store.Get("table", "month3"), "200");
    EXPECT_EQ(store.Get("table", "month2"), "300");
    EXPECT_EQ(store.Get("table", "month1"), "1500,5");  // copied as it stands
    // 2000 + (1000 - 1500,5) = 1499,5, written with the input's comma separator.
    EXPECT_EQ(store.Get("bytes", "backup"), "1499,5");  // the overrun lowers the bank
    EXPECT_EQ(store.Get("bytes", "month"), "0");
    EXPECT_EQ(store.Get("bytes", "day"), "0");
    EXPECT_EQ(store.Get("bytes", "up"), "0");
    EXPECT_THAT(host.events, ElementsAre("delete logs"));
}

TEST_F(StartOfDay, NewMonthOutsideCalendarModeOnlyDeletesTheLogs) {
    struct Case { const char *unlim, *period, *clear; bool rolls, deletesLogs; };
    // Fields: unlim, period, log clear, then whether the month rolls and whether logs are deleted.
    // The month rolls only with unlim 0 and period 0 or 1. Log deletion follows log.clear alone,
    // rolled or not.
    const Case cases[] = {
        {"0", "0", "1", true, true},   {"0", "1", "1", true, true},  // period 1 is the calendar month
        {"0", "1", "0", true, false},  {"1", "0", "1", false, true},
        {"0", "30", "1", false, true}, {"1", "30", "0", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unlim) + "/" + c.period + "/" + c.clear);
        MemoryIni s;
        RecordingHost h;
        s.Fill({
            {"reset", "month", "03"}, {"data", "unlim", c.unlim}, {"data", "period", c.period},
            {"log", "clear", c.clear}, {"bytes", "month", "777"}, {"data", "backup", "1"}
        });
        HandleNewMonth(s, h, in);
        EXPECT_EQ(s.Get("bytes", "month"), c.rolls ? "0" : "777");
        EXPECT_EQ(s.Get("table", "month1"), c.rolls ? "777" : "<missing>");
        // With no monthlim the bank gains 0 - 777.
        EXPECT_EQ(s.Get("bytes", "backup"), c.rolls ? "-777" : "<missing>") << "a missing limit reads 0";
        EXPECT_EQ(h.events, c.deletesLogs ? std::vector<std::string>{"delete logs"} : std::vector<std::string>{});
    }
}

TEST_F(StartOfDay, NewMonthStepsFailOnTheirOwn) {
    store.Fill({
        {"reset", "month", "03"}, {"table", "month2", "not a number"}, {"table", "month1", "5"},
        {"bytes", "month", "800"}, {"bytes", "monthlim", "1000"}, {"bytes", "backup", "0"},
        {"data", "backup", "1"}
    });
    store.failing.insert("bytes.day");
    HandleNewMonth(store, host, in);
    // The non-numeric month2 stops the table shift before month3 is written, and month1 keeps its
    // old value.
    EXPECT_EQ(store.Get("table", "month3"), "<missing>");  // the shift stopped at its first value
    EXPECT_EQ(store.Get("table", "month1"), "5");
    // The bank step runs despite the failed shift: 0 + 1000 - 800 = 200.
    EXPECT_EQ(store.Get("bytes", "backup"), "200");  // the bank still ran
    // Zeroing goes month, day, up in that order; the refused day write keeps up from being
    // written.
    EXPECT_EQ(store.Get("bytes", "month"), "0");     // zeroing stops where the write failed
    EXPECT_EQ(store.Get("bytes", "up"), "<missing>");
}

// Builds the expected period-summary box from already grouped numbers, so callers pass "1 234 567"
// rather than raw counts.
std::string Summary(const std::string& used, const std::string& left, const std::string& limit,
                    const std::string& bank) {
    return "info box: Quon Tollen II »»» смена отчётного периода\n\n  байт скачано за период: " + used +
           "\n  байт на балансе на конец периода: " + left + "\n  байт на балансе на начало периода: " + limit +
           "\n  байт сохранено (в банке): " + bank;
}

TEST_F(StartOfDay, PeriodEndMovesTheDatesPastTodayAndCreditsTheBankOnce) {
    // Today is 20.04.07; the period is 30 days, warning 5 days.
    struct Case { const char* next; const char* newNext; const char* newRemind; };
    // The period is 30 days and the warning 5. The new next date steps in whole periods until it
    // lies after today. A next date falling exactly on today still moves a full period on. The
    // bank is credited once however many periods are skipped. A next date still ahead changes
    // nothing.
    const Case cases[] = {
        {"20.04.07", "20.05.07", "15.05.07"},  // ends today
        {"15.03.07", "14.05.07", "09.05.07"},  // ended more than one period ago: rolled once, past today
        {"21.03.07", "20.05.07", "15.05.07"},  // exactly one period ago
        {"01.01.06", "26.04.07", "21.04.07"},  // a pause of more than a year
        {"29.02.08", nullptr, nullptr},        // still ahead
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next);
        MemoryIni s;
        RecordingHost h;
        s.Fill({
            {"reset", "date", "19"}, {"data", "period", "2"}, {"alt", "next", c.next}, {"alt", "period", "30"},
            {"data", "backup", "1"}, {"bytes", "month", "1234567"}, {"bytes", "up", "50"},
            {"bytes", "monthlim", "2000000"}, {"bytes", "backup", "100"}
        });
        HandleNewDay(s, h, in);
        if (!c.newNext) {
            EXPECT_EQ(s.Get("alt", "next"), c.next);
            EXPECT_EQ(s.Get("bytes", "month"), "1234567");
            continue;
        }
        EXPECT_EQ(s.Get("alt", "next"), c.newNext);
        EXPECT_EQ(s.Get("alt", "remind"), c.newRemind);
        // 100 + 2000000 - 1234567 = 765533. The summary's left value 765433 is the limit minus the
        // use, without the old bank.
        EXPECT_EQ(s.Get("bytes", "backup"), "765533");
        // bytes.day is written once for the new day and again when the period closes, before the
        // dates are moved.
        EXPECT_THAT(s.writes, ElementsAre("bytes.day=0", "bytes.backup=765533", "bytes.month=0", "bytes.day=0",
                                          "bytes.up=0", std::string("alt.next=") + c.newNext,
                                          std::string("alt.remind=") + c.newRemind));
        EXPECT_THAT(h.events, ElementsAre(Summary("1 234 567", "765 433", "2 000 000", "765 533")));

        // The next day the new period is running: nothing is closed again.
        MemoryIni after = s;
        after.writes.clear();
        after.Set("bytes", "month", "10");
        after.Set("reset", "date", "20");
        RecordingHost h2;
        StartOfDayInput tomorrow = in;
        tomorrow.today = {2007, 4, 21};
        HandleNewDay(after, h2, tomorrow);
        EXPECT_THAT(after.writes, ElementsAre("bytes.day=0"));
        EXPECT_EQ(after.Get("bytes", "month"), "10");
    }
}

TEST_F(StartOfDay, PeriodEndSurvivesAbsurdDayCounts) {
    for (const char* count : {"9223372036854775807", "-9223372036854775808"}) {
        SCOPED_TRACE(count);
        MemoryIni s;
        RecordingHost h;
        s.Fill({
            {"reset", "date", "19"}, {"data", "period", "2"}, {"alt", "next", "20.04.07"},
            {"alt", "period", count}, {"alt", "warn", count}
        });
        HandleNewDay(s, h, in);
        // Extreme period and warning lengths must still leave next and remind as parseable dates.
        EXPECT_TRUE(ParseDateText(s.Get("alt", "next")).has_value()) << s.Get("alt", "next");
        EXPECT_TRUE(ParseDateText(s.Get("alt", "remind")).has_value()) << s.Get("alt", "remind");
    }
}

TEST_F(StartOfDay, PeriodSummaryShowsAnOverrunAndFollowsTheSwitches) {
    OwnPeriod("20.04.07", "30");
    LastStart("19", "04");
    store.Fill({
        {"bytes", "month", "1500"}, {"bytes", "monthlim", "1000"}, {"data", "backup", "1"}
    });
    RunStartOfDaySteps(store, host, in);
    // A use of 1500 against a limit of 1000 takes the bank from 0 down to -500, and the summary
    // shows the negative left and bank.
    EXPECT_EQ(store.Get("bytes", "backup"), "-500");
    EXPECT_THAT(host.events, ElementsAre(Summary("1 500", "-500", "1 000", "-500")));

    MemoryIni silent;
    RecordingHost h;
    silent.values = store.values;
    // With alt.notify 0 and data.backup 0, the period still closes and moves its date, but no box
    // is shown and the bank keeps its 7.
    silent.Fill({
        {"reset", "date", "19"}, {"alt", "next", "20.04.07"}, {"alt", "notify", "0"}, {"data", "backup", "0"},
        {"bytes", "backup", "7"}
    });
    RunStartOfDaySteps(silent, h, in);
    EXPECT_EQ(silent.Get("alt", "next"), "20.05.07");
    EXPECT_EQ(silent.Get("bytes", "backup"), "7");  // bank off
    EXPECT_THAT(h.events, IsEmpty());
}

TEST_F(StartOfDay, NextDateThatIsNoRealDayClosesNothing) {
    // Impossible days, non-numbers, empty text and a date without a year all leave alt.next as it
    // was, and only the day reset is written.
    for (const char* next : {"31.04.07", "29.02.07", "xx.04.07", "", "15.03"}) {
        SCOPED_TRACE(next);
        MemoryIni s;
        RecordingHost h;
        s.Fill({
            {"reset", "date", "19"}, {"data", "period", "2"}, {"alt", "next", next}, {"bytes", "month", "999"},
            {"bytes", "up", "9"}
        });
        HandleNewDay(s, h, in);
        EXPECT_THAT(s.writes, ElementsAre("bytes.day=0"));
        EXPECT_EQ(s.Get("alt", "next"), next);
        EXPECT_THAT(h.events, IsEmpty());
    }
}

TEST_F(StartOfDay, WarnsFromTheRemindDateBeforeThePeriodEnds) {
    const std::string lead = "info box: внимание! до конца текущего отчётного периода осталось менее ";
    struct Case { const char* warn; const char* remind; std::optional<std::string> box; };
    // A warning box is shown when today is on or after the remind date and warn is above 0. One
    // day has its own wording without a number. A remind date after today, a warn of 0, an
    // unparseable remind date or a missing one (read as tomorrow) show nothing.
    const Case cases[] = {
        {"1", "20.04.07", lead + "дня"},  {"3", "18.04.07", lead + "3 дней"}, {"10", "11.04.07", lead + "10 дней"},
        {"3", "21.04.07", std::nullopt},  {"0", "18.04.07", std::nullopt},     {"3", "bad", std::nullopt},
        {"3", nullptr, std::nullopt},  // no remind date: tomorrow is assumed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.warn) + " " + (c.remind ? c.remind : "-"));
        MemoryIni s;
        RecordingHost h;
        s.Fill({
            {"reset", "date", "19"}, {"data", "period", "30"}, {"alt", "next", "25.04.07"},
            {"alt", "warn", c.warn}
        });
        if (c.remind) s.Set("alt", "remind", c.remind);
        HandleNewDay(s, h, in);
        if (c.box) EXPECT_THAT(h.events, ElementsAre(*c.box));
        else EXPECT_THAT(h.events, IsEmpty());
        EXPECT_EQ(s.Get("alt", "next"), "25.04.07");
    }
}

// A successful stamp writes today's day and month as two-digit text and makes no sound.
TEST_F(StartOfDay, FailedStampBeepsFourTimesAt150Hz) {
    StampThisStart(store, host, in);
    EXPECT_EQ(store.Get("reset", "date"), "20");
    EXPECT_EQ(store.Get("reset", "month"), "04");
    EXPECT_THAT(host.events, IsEmpty());

    // Four 150 Hz beeps of 50 ms each, with a 50 ms sleep only between them, so three sleeps.
    const std::vector<std::string> beeps = {"beep 150 50", "sleep 50", "beep 150 50", "sleep 50",
                                            "beep 150 50", "sleep 50", "beep 150 50"};
    // Failing either stamp key alone gives the same beep pattern.
    for (const char* failing : {"date", "month"}) {
        SCOPED_TRACE(failing);
        MemoryIni s;
        RecordingHost h;
        s.failing.insert(std::string("reset.") + failing);
        StampThisStart(s, h, in);
        EXPECT_EQ(h.events, beeps);
    }
}

TEST_F(StartOfDay, SecondStartOnTheSameDayOnlyStampsAgain) {
    OwnPeriod("20.04.07", "30");
    // A warning long enough to be due every day would show up on the second run if that run went
    // past the stamp.
    store.Set("alt", "warn", "30");  // a warning would be due on every later day
    store.Set("data", "backup", "1");
    store.Set("bytes", "month", "500");
    Copy(ProtectCopy::Prev, "100", "10");
    EXPECT_TRUE(RunStartOfDaySteps(store, host, in));
    ASSERT_FALSE(host.events.empty());

    // The recovery deleted the copies.
    RecordingHost second;
    MemoryIni before = store;
    store.writes.clear();
    // The second start on the same day returns false and only stamps again. The store values end
    // up identical, and the copies deleted by the first run leave nothing to recover.
    EXPECT_FALSE(RunStartOfDaySteps(store, second, in));
    EXPECT_THAT(store.writes, ElementsAre("reset.date=20", "reset.month=04"));
    EXPECT_EQ(store.values, before.values);
    EXPECT_THAT(second.events, IsEmpty());
}


}  // namespace
}  // namespace quon
