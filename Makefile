# One build for the whole product: the engine bundle, then the launcher that embeds it.
# Build-time settings (all optional): DEVELOPER, COMPANY, SENTRY_DSN; the version comes from package.json.
SHELL := /bin/bash
ROOT := $(abspath .)
ENGINE := $(ROOT)/build/engine/vandrel.cjs
LAUNCHER_BUILD := $(ROOT)/build/launcher
PKG = node -p "require('./package.json').$(1)"
VERSION := $(shell $(call PKG,version))
DEVELOPER ?= $(shell $(call PKG,author.name))
COMPANY ?= $(shell $(call PKG,author.company))
SENTRY_DSN ?=
DEMO_TARGET ?= $(ROOT)/build/demo/next-app

.PHONY: all deps engine launcher typecheck test demo bench e2e clean

all: build/vandrel

deps: node_modules/.package-lock.json

node_modules/.package-lock.json: package.json package-lock.json
	npm ci --no-audit --no-fund

engine: deps
	VANDREL_SENTRY_DSN='$(SENTRY_DSN)' node scripts/build-engine.mjs --outfile '$(ENGINE)'

launcher: engine
	cmake -S launcher -B '$(LAUNCHER_BUILD)' -DCMAKE_BUILD_TYPE=Release \
	  -DVANDREL_ENGINE_SCRIPT='$(ENGINE)' -DVANDREL_VERSION='$(VERSION)' \
	  -DVANDREL_DEVELOPER='$(DEVELOPER)' -DVANDREL_COMPANY='$(COMPANY)'
	cmake --build '$(LAUNCHER_BUILD)' -j2

build/vandrel: launcher
	cp '$(LAUNCHER_BUILD)/vandrel' build/vandrel

typecheck: deps
	npx tsc --noEmit -p .

test: build/vandrel typecheck
	ctest --test-dir '$(LAUNCHER_BUILD)' --output-on-failure
	node scripts/run-tests.mjs

demo: build/vandrel
	rm -rf '$(DEMO_TARGET)'
	build/vandrel migrate examples/vite-shop '$(DEMO_TARGET)' --yes

# Migrates every example app (or only APP=<name>) and judges it with npm, next build, tsc, next start and Chromium.
e2e: build/vandrel
	node scripts/e2e/run.mjs $(APP)

bench: build/vandrel
	node bench/run-all.mjs

clean:
	rm -rf build
