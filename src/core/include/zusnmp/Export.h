#pragma once

/// Marks what the library offers to the console. Everything else in it is hidden.
#define ZUSNMP_EXPORT __attribute__((visibility("default")))
