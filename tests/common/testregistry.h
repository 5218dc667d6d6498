// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

// Test classes register themselves so that one executable per subsystem can hold many of them.
namespace ikmtest
{

using Factory = std::function<std::unique_ptr<QObject>()>;

inline std::vector<std::pair<const char *, Factory>> &registry()
{
    static std::vector<std::pair<const char *, Factory>> classes;
    return classes;
}

struct Registrar {
    Registrar(const char *name, Factory factory) { registry().emplace_back(name, std::move(factory)); }
};

} // namespace ikmtest

#define IKM_TEST(Class)                                                                                      \
    static ikmtest::Registrar ikmRegistrar##Class(#Class, [] { return std::make_unique<Class>(); });
