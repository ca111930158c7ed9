#pragma once

#include <boost/describe/class.hpp>

// Lists, inside a class, the fields that are saved and read by name (at most 52; private ones too). See serialize.h.
//     struct Slot {
//         std::string packId;
//         DateTime started;
//         FIELDS(Slot, packId, started)
//     };
#define FIELDS(Type, ...) BOOST_DESCRIBE_CLASS(Type, (), (__VA_ARGS__), (), ())
// The same for a class that also has the fields of its base.
#define DERIVED_FIELDS(Type, Base, ...) BOOST_DESCRIBE_CLASS(Type, (Base), (__VA_ARGS__), (), ())
