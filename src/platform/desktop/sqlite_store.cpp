/*
 * Loads settings from an SQLite table into memory and writes changes back in transactions. A load
 * opens the file, sets it up, checks it and reads every row. Damage moves the file aside for one
 * fresh attempt, and other failures fall back on a read-only route. All steps share one
 * connection, which may be null after a failed load, and writing and flushing then do nothing.
 * Flushing syncs the write-ahead log on another thread, apart from the commits.
 */
#include "platform/desktop/sqlite_store.h"

#include <fcntl.h>
#include <sqlite3.h>

#include <future>

#include "platform/core/strings.h"
#include "platform/desktop/file_io.h"
#include "platform/services/url.h"

namespace hm::desktop {
namespace {

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// The value column has no type, so SQLite keeps "7" and 7 apart.
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

// SQLITE_ERROR is here because our statements are fixed: it means the file has some other table in it.
bool meansDamage(int status) {
    // Other codes, such as a full disk or a locked file, say nothing against the contents, so they
    // must not lead to the file being moved. The plain comparison works because extended result
    // codes are not turned on.
    return status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
}

std::string textIn(sqlite3_stmt* row, int column) {
    // The text is fetched before its length because fetching may convert the value, and the byte
    // count is then that of the converted text. Passing the length keeps zero bytes inside a
    // string. NULL becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

SettingValue valueIn(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row, column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        default: return textIn(row, column);
    }
}

void bindValue(sqlite3_stmt* statement, int index, int value) {
    sqlite3_bind_int(statement, index, value);
}

void bindValue(sqlite3_stmt* statement, int index, float value) {
    sqlite3_bind_double(statement, index, value);
}

void bindValue(sqlite3_stmt* statement, int index, const std::string& value) {
    // SQLITE_STATIC means SQLite keeps the pointer without copying, so the string must outlive the
    // statement. In put() both the key and the value belong to the caller's changes and do.
    sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

class SqliteStore final : public SettingsStore {
public:
    SqliteStore(fs::path file, Notices& notices) : file_(std::move(file)), notices_(notices) {}

    SettingValues load() override {
        SettingValues values;
        int status = open(values);
        // A second attempt is made only if the damaged file really was moved; otherwise it would
        // meet the same file again.
        if (meansDamage(status) && setAside()) status = open(values);
        if (status != SQLITE_OK) {
            notices_.cannotWrite(sqlite3_errstr(status));
            readWithoutWriting(values);
        }
        return values;
    }

    bool write(const SettingChanges& changes) override {
        if (!database_) return false;
        bool written = run("BEGIN") == SQLITE_OK;
        // After the first failure the remaining changes are skipped, so either the whole set is
        // committed or none of it.
        for (const auto& [key, value] : changes) written = written && put(key, value);
        if (written && run("COMMIT") == SQLITE_OK) return true;
        // The message is read before ROLLBACK, which would replace it with its own result. The
        // rollback also ends a transaction whose COMMIT failed, so that the next BEGIN can
        // succeed.
        notices_.cannotWrite(sqlite3_errmsg(database_.get()));
        run("ROLLBACK");
        return false;
    }

    void flush() override {
        using namespace std::chrono_literals;
        // Assigning over an unfinished future from std::async would block until it ended, so a
        // call made during a sync returns at once.
        if (!database_ || (flushing_.valid() && flushing_.wait_for(0s) != std::future_status::ready)) return;
        flushing_ = std::async(std::launch::async,
                               [log = file_.string() + "-wal"] { OpenFile(log, O_RDONLY).sync(); });
    }

private:
    int connect(std::string_view options) {
        // The old connection is closed before the new one opens, so that its locks and modes don't
        // linger.
        database_.reset();
        sqlite3* handle = nullptr;
        // Encoding keeps a question mark or percent sign in the path from being read as part of
        // the URI. The options can only narrow the open flags, which is why the flags allow the
        // widest access.
        const std::string address = fmt::format("file:{}?{}", urlEncode(file_.string()), options);
        const int status = sqlite3_open_v2(
            address.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
        // SQLite usually hands back a handle even when opening fails, and that handle must be
        // closed too.
        database_.reset(handle);
        return status;
    }

    int open(SettingValues& values) {
        int status = connect("mode=rwc");
        // Creating the table comes first because readAll() would fail without it on a new file.
        if (status == SQLITE_OK) status = run(kSetUp);
        if (status == SQLITE_OK) status = checkSoundness();
        if (status == SQLITE_OK) status = readAll(values);
        return status;
    }

    // On a full or read-only disk the player still sees their progress. The first way needs no shared-memory
    // file and reads the log too; the second needs nothing at all.
    void readWithoutWriting(SettingValues& values) {
        // Unlike "rwc", this mode does not create a missing file.
        connect("mode=rw");
        run("PRAGMA locking_mode = EXCLUSIVE");
        if (readAll(values) == SQLITE_OK) return;
        if (connect("mode=ro&immutable=1") == SQLITE_OK) readAll(values);
        // An immutable connection ignores locks and changes by others, so it is dropped after the
        // read. With no connection, write() returns false.
        database_.reset();
    }

    int checkSoundness() {
        const Statement check = prepare("PRAGMA quick_check(1)");
        if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(database_.get());
        // The check gives one row: "ok", or the first problem found, which is turned into the code
        // that meansDamage() recognises.
        return textIn(check.get(), 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
    }

    int readAll(SettingValues& values) {
        // Clearing here drops rows left by an earlier attempt that failed halfway.
        values.clear();
        const Statement rows = prepare("SELECT key, value FROM settings");
        if (!rows) return sqlite3_errcode(database_.get());
        int status = SQLITE_OK;
        while ((status = sqlite3_step(rows.get())) == SQLITE_ROW)
            values[textIn(rows.get(), 0)] = valueIn(rows.get(), 1);
        return status == SQLITE_DONE ? SQLITE_OK : status;
    }

    bool setAside() {
        // Closing would otherwise fold the log into the damaged file and delete it.
        sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        database_.reset();

        const fs::path aside = nameForDamaged(file_);
        std::error_code error;
        // The main file moves first. If that fails, its companions stay beside it and load() goes
        // on to the read-only route.
        fs::rename(file_, aside, error);
        if (error) return false;
        // SQLite finds a log by the database's name plus "-wal", so the companions take the new
        // name with the same endings. Either may be absent, so their errors are ignored.
        for (const char* companion : {"-wal", "-shm"}) {
            fs::rename(file_.string() + companion, aside.string() + companion, error);
        }
        notices_.post(fmt::format(
            "Your saved progress was damaged, so the game starts afresh. The old file is kept as {}.",
            aside.filename().string()));
        return true;
    }

    bool put(const std::string& key, const std::optional<SettingValue>& value) {
        // A change without a value deletes the key. The key is parameter 1 in both statements, so
        // one bind serves both.
        const Statement statement =
            prepare(value ? "REPLACE INTO settings VALUES (?, ?)" : "DELETE FROM settings WHERE key = ?");
        if (!statement) return false;
        bindValue(statement.get(), 1, key);
        if (value) std::visit([&](const auto& held) { bindValue(statement.get(), 2, held); }, *value);
        return sqlite3_step(statement.get()) == SQLITE_DONE;
    }

    int run(const char* sql) { return sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr); }

    Statement prepare(const char* sql) {
        // A failed prepare leaves this null, which callers must test before binding or stepping.
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr);
        return {statement, sqlite3_finalize};
    }

    fs::path file_;
    Notices& notices_;
    Database database_{nullptr, sqlite3_close_v2};
    // Declared last and so destroyed first: its destructor waits for a running sync before the
    // connection closes.
    std::future<void> flushing_;
};

}  // namespace

std::unique_ptr<SettingsStore> makeSqliteStore(fs::path file, Notices& notices) {
    return std::make_unique<SqliteStore>(std::move(file), notices);
}

}  // namespace hm::desktop
