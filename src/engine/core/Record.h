#pragma once

// Lists the fields of a record, once, for every reader and writer (see Json.h). The list goes in the public part of
// the record and may name inherited fields:
//     struct Item { int Id = 0; int Count = 0; FIELDS(Id, Count); };
#define FIELDS(...)                                                                                                    \
    template <class Visitor>                                                                                           \
    void VisitFields(Visitor&& visit) {                                                                                \
        visit(__VA_ARGS__);                                                                                            \
    }                                                                                                                  \
    template <class Visitor>                                                                                           \
    void VisitFields(Visitor&& visit) const {                                                                          \
        visit(__VA_ARGS__);                                                                                            \
    }                                                                                                                  \
    static constexpr const char* FIELD_LIST = #__VA_ARGS__

template <class T>
concept Record = requires {
    T::FIELD_LIST;
};
