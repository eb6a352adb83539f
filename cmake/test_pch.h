// The headers of the program's precompiled header and those that most tests add: GoogleTest, Qt Test
// and the layouts and controls the window tests look up. Compiled once for every test binary.
#pragma once

#include "pch.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
