#pragma once

#include <map>
#include <string>
#include <vector>

// A table of configuration rows keyed by name, built by T::InitData() on first
// use and again whenever it decides its data is stale.
template <typename T>
class ConfigDataTemplate {
  public:
    // Ordered by key as byte strings.
    static inline std::map<std::string, T> mapdata;
    // The rows of the last Lis query.
    static inline std::vector<T> arr;
    static inline bool isInstance = false;
    static inline std::string lastLoadLanguage;

    // The row of the key; null when the table has none.
    static const T* Tem(const std::string& key) {
        T::InitData();
        const auto found = mapdata.find(key);
        return found == mapdata.end() ? nullptr : &found->second;
    }

    // The rows of a key family in key order: "P001" gives every "P001:..." row,
    // "P001:0005" that row alone.
    static const std::vector<T>& Lis(const std::string& prefix) {
        T::InitData();
        const std::string head = !prefix.empty() && prefix.back() == ':' ? prefix : prefix + ":";
        arr.clear();
        for (const auto& [key, row] : mapdata) {
            if ((key + ":").compare(0, head.size(), head) == 0)
                arr.push_back(row);
        }
        return arr;
    }

    // Empty and unbuilt, as in a fresh process.
    static void reset() {
        mapdata.clear();
        arr.clear();
        isInstance = false;
        lastLoadLanguage.clear();
    }
};
