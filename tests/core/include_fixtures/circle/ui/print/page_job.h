#pragma once
struct PageJob {};
