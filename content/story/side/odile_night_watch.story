@NightWatch 51 keeper=odile

- bg=stacks music=UNDERTOW: Odile kept her watch in the stacks, with one candle and the ledger. | 奥黛尔在藏品库守夜，带一支蜡烛，一本总账。
odile: At every hour we record the state of the house. I have not missed an hour in nineteen years. | 每逢整点，记录阁内状况。十九年来，我一个钟点也没漏过。
- sound=Paper: I looked over her shoulder. "Eleven. All present." "Midnight. All present." Pages and pages of it. | 我越过她的肩头看去。“十一点。均在。”“十二点。均在。”一页又一页，全是这个。
me: You can't count ninety thousand things every hour. | 九万件东西，你不可能每小时数一遍。
odile evade: It does not refer to the things. | 指的不是东西。
- sound=Creak: She raised a finger. Overhead, a bed creaked. Something in Teo's room ticked. Bram snored like a calm sea. | 她竖起一根手指。楼上有张床吱呀一响。泰奥屋里有什么在滴答。布拉姆的鼾声像平静的海。
odile closed: Posy, turning over. Suyin, on the gallery. And you have a boot that squeaks. All present. | 波茜在翻身。素音在灯廊。还有你，一只靴子会吱吱叫。均在。
odile sleepy: The night my sister packed, I slept very well. I have never quite forgiven it. I shall just rest my... | 妹妹收拾行李的那晚，我睡得很香。我始终不太能原谅自己。我只是稍微闭一下……
- pic=cha_1_NightWatch music=GLIMMER: Her cheek came to rest on the page. Her spectacles slid off one ear. It was four minutes to three. | 她的脸颊落在了纸页上，眼镜从一边耳朵滑下来。差四分钟三点。
- sound=Bell: The hall clock gathered itself and struck. | 门厅的挂钟攒足了劲，敲响了。
* odile+15: Take the pen and listen for everyone. | 拿起笔，替她听一遍大家。
  -: The bed. The ticking. The snore. A hum from the gallery. And, close by, slow breathing. I wrote two words. | 床声。滴答声。鼾声。灯廊上的哼唱。还有近旁缓缓的呼吸。我写下两个字。
* odile+5: Whisper that it's three o'clock. | 轻声告诉她三点了。
  -: "You do it," she said, from a long way down. I doubt she had ever said that before. I listened, and wrote. | “你来吧。”她从很深的地方说。这句话她大概从没说过。我听了听，写了下来。
-: I did four o'clock too, and five, and six. It is a surprisingly hard thing to stop doing. | 四点我也记了，还有五点、六点。没想到，这种事一旦开始就很难停下。
odile pic=off shock surprise: It is light. Why is it light? Who is missing? | 天亮了。天怎么亮了？少了谁？
me: Nobody. Look. | 谁也没少。你看。
-: She read my four lines twice. She had "Midnight" printed backwards on her cheek. | 她把我那四行读了两遍。她的脸颊上反印着“十二点”。
odile smile: I slept, and everyone was still here. | 我睡着了，而大家都还在。
odile closed reward=9110: Noted. | 记下了。
