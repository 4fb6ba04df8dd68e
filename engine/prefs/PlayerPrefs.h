#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// The kind of value a key holds; stored as this number in the type column.
enum class PrefType { Int = 0, Float = 1, String = 2 };

struct PrefEntry {
    std::string key;
    PrefType type;
    std::variant<int, float, std::string> value;
};

// The key-value preference store, on SQLite: one row per key with its type. Every set outside a
// batch is its own committed statement, so a killed process loses nothing already set. Main thread only.
// Failures are logged as errors and never thrown: a store that cannot be opened is replaced by an
// in-memory one, and the file is left untouched.
class PlayerPrefs {
public:
    static void Open(const std::filesystem::path& file);  // creates the folders and the table
    static void OpenInMemory();                           // a fresh, empty store (tests)
    static void Close();
    // Without an open store, every call below opens an in-memory one first.
    static bool IsOpen();
    // True when no file backs the store: none was opened, or Open fell back to memory.
    static bool IsInMemory();

    // A key stored with another type reads as the default.
    static int GetInt(std::string_view key, int def = 0);
    static float GetFloat(std::string_view key, float def = 0.f);
    static std::string GetString(std::string_view key, std::string_view def = "");

    // Replace the key's value and type. A float that is not finite is refused (logged): the key keeps its value.
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();  // nothing to do: every set outside a batch has already reached the database

    static std::vector<PrefEntry> All();  // sorted by key

    // While one lives, the store's writes form one transaction that commits when the outermost
    // batch ends: a kill leaves all of them or none. Batches nest; reads see the batch's own
    // writes. A store opened or closed meanwhile rolls the open batch back (logged), as a kill would.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        unsigned store;  // the store this batch belongs to; it does nothing once that one is closed
    };
};

}  // namespace engine
