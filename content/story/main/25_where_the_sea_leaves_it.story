@Episode 25 number=20

- bg=stacks music=UNDERTOW: I laid the five labels in a row, and stared at them for two days. Pen, kettle, bell, prism, door. | 我把五张标签排成一排，盯着看了两天。笔，壶，钟，棱镜，门。
-: We knew now what was going to happen. What I couldn't see was why we had been told. | 会发生什么，我们已经知道了。我想不通的是，为什么会让我们知道。
tam enter music=CAPER: Post! One from the Trust, one for Mr Bram from me, and one I'm taking away again. | 来信啦！一封港务会的，一封我给布拉姆先生的，还有一封我得再带走。
me: Why bring it, then? | 那你还带来干吗？
tam: It's for Net Loft Cottage, and that fell in the harbour years ago. I take it round with me, for the air. | 是寄给渔网阁小屋的，那房子好几年前就塌进港里了。我带着它到处走走，透透气。
me: What are you supposed to do, when the address isn't there any more? | 要是地址已经不存在了，按规定该怎么办？
tam: Deliver to the last place it was. That's regulations. A real one, for once. | 投到它最后存在的地方。这是规定。这条难得是真的。
- rays music=off sound=Chime clear: I stood up so fast that I knocked over the red ink. | 我猛地站起来，把红墨水都碰翻了。
-: It was half an idea, and it needed somebody to hold the other end. | 这个念头只有一半，得有人来抬另一头。
* teo+15: Run up and find Teo. | 跑上楼找泰奥。
  teo surprise: Slower. No, faster. Oh, that's horrible. That's [i]elegant[/i]. Can I do the diagram? | 慢点说。不，快点说。天哪，太可怕了。太[i]漂亮[/i]了。示意图能让我画吗？
* suyin+10: Wake Suyin. | 叫醒素音。
  suyin sleepy: Yes. Oh, that's why it sounds so apologetic. The poor thing's been doing its best. | 对。啊，难怪它听起来那么过意不去。可怜的，它已经尽力了。
* odile+10: Take it to Odile. | 去找奥黛尔。
  odile closed: Say it once more, in order. Yes. I am afraid that it is properly filed. | 按顺序再说一遍。是的。恐怕这样归档完全正确。
- fade bg=kitchen music=UNDERTOW: I called a meeting. I had never called anything before, except cabs. | 我召集了一次会议。在这以前，我召集过的只有出租马车。
me: What the sea takes, it leaves at the Vault. Always. It hasn't missed once in two hundred years. | 大海拿走的，都会留在微光阁。向来如此，两百年没出过一次差错。
odile: That is the entire basis of the institution. | 这正是本机构存在的全部依据。
me zoom: So when it takes the Vault, where does it leave that? | 那么，等它拿走了微光阁，该留在哪儿？
- clear sound=Wind: The fire ticked. | 炉火噼啪了一声。
posy surprise: Well, at the... Oh. | 那当然是留在……哦。
me: It goes to the last place the address was. Only it isn't a place. It's this winter. | 它会投到这个地址最后存在的地方。只不过那不是一个地方，而是这个冬天。
teo: After the twenty-first of March there's no "here" to wash up at. So it all washes up at "before". | 三月二十一日以后，就没有“这里”可以漂了。所以全都漂到了“从前”。
bram sad: So it's done. Already. | 那就是已经定了。
odile closed: The bell cracked precisely as we were shown. I think that we must regard the matter as closed. | 钟裂得和我们看到的分毫不差。我想，此事只能视为已有定论。
suyin: But it doesn't all wash up. Does it? | 可是并没有全都漂来呀，对吧？
suyin 2: Ninety thousand things go in the water on one night. We should be up to our necks in green. We've had five. | 九万件东西一夜之间落进海里，我们早该被绿光埋到脖子了。可只来了五件。
posy: And they're old. They never got like that in one night. That kettle's had forty years of somebody. | 而且都那么旧，一个晚上可旧不成那样。那把壶，少说被人用了四十年。
-: They all looked at me. I had been so pleased with my idea, and it had a hole in it that you could get a piano through. | 大家都看着我。我刚才还那么得意，可这个想法有个窟窿，大得能搬进一架钢琴。
* posy+10: Somebody cared for them. That matters. | 有人爱惜过它们，这很要紧。
  posy smile: It does. Nobody puts a cosy on a closed matter. | 就是。谁会给一件“已有定论”的事缝布套呢。
* bram+10: It isn't done. We haven't had supper yet. | 还没定呢。晚饭都还没吃。
  bram smile: True. Can't end before supper. | 对。没吃晚饭，不能算完。
me: I know how they got here. I don't know why these five, or where they've been. | 我知道它们是怎么来的了。可为什么是这五件，它们这些年又在哪儿，我不知道。
- sound=Paper show=odile: Odile had been absently slitting open the rest of the post. She stopped. | 奥黛尔一直在心不在焉地拆其余的信。她的手停住了。
odile sad: It may be academic. Mr Pell is coming on Friday. He is bringing a padlock. | 这恐怕已无关紧要了。佩尔先生星期五到。他会带一把挂锁来。
