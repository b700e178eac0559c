#pragma once

#include <map>
#include <string>

// What the files of a tool register before main, by name.
template <class Entry>
class Registry {
public:
    using Entries = std::map<std::string, Entry, std::less<>>;

    static bool Add(std::string name, Entry entry) { return Table().emplace(std::move(name), entry).second; }
    static const Entries& All() { return Table(); }

private:
    static Entries& Table() {
        static Entries entries;
        return entries;
    }
};

// Registers the function whose body follows. The entry is made of that function and the remaining arguments.
#define REGISTER_BODY(Entry, name, parameters, ...) REGISTER_BODY_AT(__COUNTER__, Entry, name, parameters, __VA_ARGS__)
#define REGISTER_BODY_AT(number, ...) REGISTER_BODY_NUMBERED(number, __VA_ARGS__)
#define REGISTER_BODY_NUMBERED(number, Entry, name, parameters, ...)                                                   \
    static void Body##number parameters;                                                                               \
    static const bool registered##number = Registry<Entry>::Add(name, {Body##number, __VA_ARGS__});                    \
    static void Body##number parameters
