package com.tesseldrop.game;

import android.app.Activity;
import android.content.Context;
import android.content.Intent;
import android.content.pm.ApplicationInfo;
import android.content.pm.PackageManager;
import android.net.Uri;
import android.os.Bundle;
import android.os.Vibrator;

import com.tesseldrop.host.Device;

/** The reference host's device services on an Android phone. */
final class AndroidDevice implements Device {
    private final Activity activity;

    AndroidDevice(Activity activity) {
        this.activity = activity;
    }

    @Override
    public void vibrate(int milliseconds) {
        Vibrator vibrator = (Vibrator) activity.getSystemService(Context.VIBRATOR_SERVICE);
        if (vibrator != null) vibrator.vibrate(milliseconds);
    }

    @Override
    public void rate() {
        openStore("market://details?id=" + activity.getPackageName());
    }

    @Override
    public void openMore(String packageName) {
        openStore("market://details?id=" + packageName);
    }

    @Override
    public void requestPermission() {}

    @Override
    public void userAgreed() {
        activity.getPreferences(Context.MODE_PRIVATE).edit().putBoolean("agreed", true).apply();
    }

    @Override
    public String channel() {
        try {
            ApplicationInfo info = activity.getPackageManager()
                    .getApplicationInfo(activity.getPackageName(), PackageManager.GET_META_DATA);
            Bundle meta = info.metaData;
            return meta == null ? null : meta.getString("channel");
        } catch (PackageManager.NameNotFoundException e) {
            return null;
        }
    }

    @Override
    public void share(Runnable done) {
        activity.runOnUiThread(() -> {
            Intent send = new Intent(Intent.ACTION_SEND);
            send.setType("text/plain");
            send.putExtra(Intent.EXTRA_TEXT, "https://play.google.com/store/apps/details?id=" + activity.getPackageName());
            activity.startActivity(Intent.createChooser(send, null));
            done.run();
        });
    }

    private void openStore(String link) {
        activity.runOnUiThread(() -> {
            try {
                activity.startActivity(new Intent(Intent.ACTION_VIEW, Uri.parse(link)));
            } catch (android.content.ActivityNotFoundException e) {
                String web = link.replace("market://", "https://play.google.com/store/apps/");
                activity.startActivity(new Intent(Intent.ACTION_VIEW, Uri.parse(web)));
            }
        });
    }
}
