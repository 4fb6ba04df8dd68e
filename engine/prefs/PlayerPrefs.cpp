/*
 * Keeps typed preferences in a SQLite table through one process-wide connection and a set of
 * prepared statements. Single-row reads and writes go through Run, which binds, steps once and
 * resets; All steps through its own rows. Calls that need a store go through OpenStore, which
 * opens an in-memory one if none is open. A batch wraps the writes made during its life in one
 * transaction, and a generation number tells it whether its store has since been closed.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/Debug.h"

namespace engine {
namespace {

struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct Store {
    sqlite3* db = nullptr;
    Statement get, set, has, erase, eraseAll, all;
    unsigned generation = 0;     // counts closes, so that a batch knows whether its store still stands
    int batchDepth = 0;          // batches alive on this store
    bool inTransaction = false;  // the outermost batch began a transaction
};

Store& TheStore() {
    static Store store;
    return store;
}

// sqlite3_errmsg describes the connection's latest failure, so call this before running anything
// else on `db`.
void LogSqlError(std::string_view what, sqlite3* db) {
    Debug::LogError(std::string("PlayerPrefs: ") + std::string(what) + ": " + sqlite3_errmsg(db));
}

// Works on a store that is closed or only half opened, which lets the failure paths of
// OpenConnection use it. Raising the generation makes batches still alive do nothing when they
// end.
void CloseStore(Store& store) {
    if (store.inTransaction) Debug::LogWarning("PlayerPrefs: closed inside a batch; its writes are rolled back");
    ++store.generation;
    store.batchDepth = 0;
    store.inTransaction = false;
    // Statements must be finalized before the close: sqlite3_close refuses, and leaves the
    // connection open, while any remain. Closing the connection then rolls back an open
    // transaction.
    store.get.reset();
    store.set.reset();
    store.has.reset();
    store.erase.reset();
    store.eraseAll.reset();
    store.all.reset();
    if (store.db != nullptr) sqlite3_close(store.db);
    store.db = nullptr;
}

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Reads every page, so that a damaged file is caught when it is opened rather than halfway through a run.
bool QuickCheckPasses(sqlite3* db) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &raw, nullptr) != SQLITE_OK) return false;
    Statement check(raw);
    // A sound database gives the single row "ok"; otherwise the rows describe the damage, so the
    // first row is enough to decide.
    if (sqlite3_step(raw) != SQLITE_ROW) return false;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    return text != nullptr && std::string_view(text) == "ok";
}

bool Prepare(sqlite3* db, const char* sql, Statement& out) {
    sqlite3_stmt* raw = nullptr;
    // The persistent flag tells SQLite that the statement will be kept and reused for long.
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) return false;
    out.reset(raw);
    return true;
}

// Table, journal and statements on an opened connection; false (with the error logged) when any fails.
bool SetUp(Store& store, std::string_view where) {
    sqlite3* db = store.db;
    // Set first, so that the steps below wait up to two seconds for another connection's lock
    // before they fail.
    sqlite3_busy_timeout(db, 2000);
    // The chain stops at the first failure, so its order matters: the file is checked before
    // anything is written to it, and the table must exist before statements that name it can be
    // prepared.
    bool ok = QuickCheckPasses(db) && sqlite3_db_readonly(db, "main") == 0 &&
              Exec(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)") &&
              // WAL: a commit is in the file once written, without waiting on the disk at every set.
              Exec(db, "PRAGMA journal_mode=WAL") && Exec(db, "PRAGMA synchronous=NORMAL") &&
              Prepare(db, "SELECT type, value FROM prefs WHERE key = ?1", store.get) &&
              Prepare(db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", store.set) &&
              Prepare(db, "SELECT 1 FROM prefs WHERE key = ?1", store.has) &&
              Prepare(db, "DELETE FROM prefs WHERE key = ?1", store.erase) &&
              Prepare(db, "DELETE FROM prefs", store.eraseAll) &&
              Prepare(db, "SELECT key, type, value FROM prefs ORDER BY key", store.all);
    if (!ok) {
        if (sqlite3_db_readonly(db, "main") == 1) {
            Debug::LogError("PlayerPrefs: " + std::string(where) + " is read-only");
        } else {
            LogSqlError(std::string(where) + " is not a usable preference store", db);
        }
    }
    return ok;
}

bool OpenConnection(Store& store, const std::string& name, std::string_view where) {
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(name.c_str(), &store.db, flags, nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle, which carries the error message and has to
        // be closed; it is null when SQLite could not allocate one.
        if (store.db != nullptr) {
            LogSqlError("cannot open " + std::string(where), store.db);
        } else {
            Debug::LogError("PlayerPrefs: cannot open " + std::string(where));
        }
        CloseStore(store);
        return false;
    }
    if (!SetUp(store, where)) {
        CloseStore(store);
        return false;
    }
    return true;
}

// Each ":memory:" connection is a database of its own, so the new store starts empty and whatever
// the old in-memory one held is gone.
void OpenMemoryStore(Store& store) {
    CloseStore(store);
    OpenConnection(store, ":memory:", "the in-memory store");
}

// The handle can still be null if even the in-memory store failed to open; the statements are then
// null too, and Run and All return early on that.
Store& OpenStore() {
    Store& store = TheStore();
    if (store.db == nullptr) OpenMemoryStore(store);
    return store;
}

void BindText(sqlite3_stmt* s, int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive the call. The
    // length is passed because a view need not end in a zero byte.
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Binds the statement's parameters, steps it once and hands a row (if any) to `row`; then resets it.
template <typename Bind, typename Row>
void Run(sqlite3_stmt* s, Bind bind, Row row) {
    if (s == nullptr) return;  // the store could not be opened at all; that was logged
    bind(s);
    int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) {
        // Column data is valid only until the reset below, so `row` has to copy what it keeps.
        row(s);
    } else if (rc != SQLITE_DONE) {
        LogSqlError("statement failed", sqlite3_db_handle(s));
    }
    // Without the reset the statement stays active and can hold its lock. A reset keeps the bound
    // values, so they are cleared separately.
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
}

std::string ColumnText(sqlite3_stmt* s, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    // The text is fetched before its byte count, so that the count is for the UTF-8 form; using
    // the count keeps zero bytes inside a string.
    return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, column)));
}

float ColumnFloat(sqlite3_stmt* s, int column) {
    // SQLite keeps a NaN as NULL.
    if (sqlite3_column_type(s, column) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(sqlite3_column_double(s, column));
}

std::optional<PrefType> ColumnType(sqlite3_stmt* s, int column) {
    int type = sqlite3_column_int(s, column);
    // Checks the number before the cast: 2 is String, while 3 or -1 gives no type.
    if (type < 0 || type > static_cast<int>(PrefType::String)) return std::nullopt;
    return static_cast<PrefType>(type);
}

std::variant<int, float, std::string> ColumnValue(sqlite3_stmt* s, int column, PrefType type) {
    switch (type) {
        case PrefType::Float: return ColumnFloat(s, column);
        case PrefType::String: return ColumnText(s, column);
        case PrefType::Int: break;
    }
    return sqlite3_column_int(s, column);
}

// Runs `read` on the key's row when it holds `type`.
template <typename Read>
void Get(std::string_view key, PrefType type, Read read) {
    Run(
        OpenStore().get.get(), [&](sqlite3_stmt* s) { BindText(s, 1, key); },
        [&](sqlite3_stmt* s) {
            // An unknown type is an empty optional and equals no PrefType. A missing key or
            // another type leaves `read` uncalled, which is how the getters keep their default.
            if (ColumnType(s, 0) == type) read(s);
        });
}

template <typename BindValue>
void Set(std::string_view key, PrefType type, BindValue bindValue) {
    Run(
        OpenStore().set.get(),
        [&](sqlite3_stmt* s) {
            BindText(s, 1, key);
            sqlite3_bind_int(s, 2, static_cast<int>(type));
            // The callback must bind parameter 3, the value; the key and type are already bound
            // here.
            bindValue(s);
        },
        [](sqlite3_stmt*) {});
}

}  // namespace

// Closes the current store first, even if the new one then fails to open. Both failures, of the
// folder and of the file, end at the in-memory store on the last line.
void PlayerPrefs::Open(const std::filesystem::path& file) {
    Store& store = TheStore();
    CloseStore(store);
    std::string where = file.string();
    std::error_code error;
    // A bare file name has no parent folder to create. Failure is reported through `error` instead
    // of an exception.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        Debug::LogError("PlayerPrefs: cannot create the folder of " + where + ": " + error.message() +
                        "; using an in-memory store");
    } else if (OpenConnection(store, where, where)) {
        return;
    } else {
        Debug::LogError("PlayerPrefs: using an in-memory store in place of " + where);
    }
    OpenMemoryStore(store);
}

void PlayerPrefs::OpenInMemory() { OpenMemoryStore(TheStore()); }

void PlayerPrefs::Close() { CloseStore(TheStore()); }

bool PlayerPrefs::IsOpen() { return TheStore().db != nullptr; }

bool PlayerPrefs::IsInMemory() {
    // SQLite gives a null or empty file name for a database without a file; a closed store counts
    // as in memory as well.
    const char* file = TheStore().db ? sqlite3_db_filename(TheStore().db, "main") : nullptr;
    return file == nullptr || *file == '\0';
}

int PlayerPrefs::GetInt(std::string_view key, int def) {
    // Overwrites the parameter only when a matching row is read, so `def` is the result either
    // way.
    Get(key, PrefType::Int, [&](sqlite3_stmt* s) { def = sqlite3_column_int(s, 1); });
    return def;
}

float PlayerPrefs::GetFloat(std::string_view key, float def) {
    Get(key, PrefType::Float, [&](sqlite3_stmt* s) { def = ColumnFloat(s, 1); });
    return def;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view def) {
    std::string value(def);
    Get(key, PrefType::String, [&](sqlite3_stmt* s) { value = ColumnText(s, 1); });
    return value;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Set(key, PrefType::Int, [&](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, value); });
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        // No saved game holds one; a reader would have to guess what it meant.
        Debug::LogError(fmt::format("PlayerPrefs: {} not set: {} is not a finite float", key, value));
        return;
    }
    // A float widened to double is exact, and narrowing it back gives the same bits.
    Set(key, PrefType::Float, [&](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, static_cast<double>(value)); });
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Set(key, PrefType::String, [&](sqlite3_stmt* s) { BindText(s, 3, value); });
}

bool PlayerPrefs::HasKey(std::string_view key) {
    bool found = false;
    Run(
        OpenStore().has.get(), [&](sqlite3_stmt* s) { BindText(s, 1, key); },
        [&](sqlite3_stmt*) { found = true; });
    return found;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Run(
        OpenStore().erase.get(), [&](sqlite3_stmt* s) { BindText(s, 1, key); }, [](sqlite3_stmt*) {});
}

void PlayerPrefs::DeleteAll() {
    // Inside a batch this is part of the transaction, so a rollback brings the rows back.
    Run(
        OpenStore().eraseAll.get(), [](sqlite3_stmt*) {}, [](sqlite3_stmt*) {});
}

void PlayerPrefs::Save() {}

std::vector<PrefEntry> PlayerPrefs::All() {
    std::vector<PrefEntry> entries;
    sqlite3_stmt* s = OpenStore().all.get();
    if (s == nullptr) return entries;
    int rc;
    // Steps the statement itself because Run stops after one row. An error midway is logged, and
    // the entries read so far are still returned.
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        std::optional<PrefType> type = ColumnType(s, 1);
        if (!type) continue;  // not written by this store
        entries.push_back({ColumnText(s, 0), *type, ColumnValue(s, 2, *type)});
    }
    if (rc != SQLITE_DONE) LogSqlError("reading all keys failed", sqlite3_db_handle(s));
    sqlite3_reset(s);
    return entries;
}

PlayerPrefs::Batch::Batch() {
    Store& s = OpenStore();
    // Read after OpenStore, since opening a store closes the old one and so raises the generation.
    store = s.generation;
    // The depth is raised even when no transaction will begin, to match the destructor's
    // decrement. With two nested batches it goes 0, 1, 2: the first begins the transaction and the
    // second only counts.
    if (s.batchDepth++ > 0 || s.db == nullptr) return;
    // IMMEDIATE takes the write lock now, so that no write of the batch can find it taken.
    s.inTransaction = Exec(s.db, "BEGIN IMMEDIATE");
    if (!s.inTransaction) LogSqlError("a batch could not begin; its writes commit one by one", s.db);
}

// Uses TheStore, not OpenStore, so that ending a batch never opens a store.
PlayerPrefs::Batch::~Batch() {
    Store& s = TheStore();
    // The generation is compared first, so a batch from a closed store cannot lower the depth of
    // its successor. Only the batch that brings the depth to 0 goes on to commit.
    if (s.generation != store || --s.batchDepth > 0 || !s.inTransaction) return;
    s.inTransaction = false;
    if (Exec(s.db, "COMMIT")) return;
    // Logged before the rollback, which would replace the error message.
    LogSqlError("a batch did not commit; its writes are rolled back", s.db);
    // Some failed commits have already ended the transaction and others leave it open. Autocommit
    // reads 0 only while it is open, and a ROLLBACK without a transaction would itself be an
    // error.
    if (sqlite3_get_autocommit(s.db) == 0) Exec(s.db, "ROLLBACK");
}

}  // namespace engine
